/*
 * Describes the wrapper to the reflection layer through its single field, m_data.
 */
#include "config/parameters/ChaptersConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ChaptersConfig) {
    FIELDS(m_data);
}
