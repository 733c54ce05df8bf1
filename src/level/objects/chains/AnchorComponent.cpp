/*
 * Describes the anchor's transform as a field of the component.
 */
#include "level/objects/chains/AnchorComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(AnchorComponent) {
    FIELDS(m_anchor);
}
