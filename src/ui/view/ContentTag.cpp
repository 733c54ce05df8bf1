/*
 * Registers the tag's name, by which UIView groups its tags, as an authored field.
 */
#include "ui/view/ContentTag.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ContentTag) {
    FIELDS(m_tag);
}
