/*
 * Describes the id as the picture's one field; the marker has none.
 */
#include "ui/effects/UISnippetImage.h"

#include "engine/reflect/Describe.h"

DESCRIBE(UISnippetImage) {
    FIELDS(m_id);
}

DESCRIBE(SnippetComponents) {}
