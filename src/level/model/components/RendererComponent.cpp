/*
 * Describes the renderer and the root view, both as optional fields.
 */
#include "level/model/components/RendererComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RendererComponent) {
    OPTIONAL_FIELDS(m_renderer, m_rootView);
}
