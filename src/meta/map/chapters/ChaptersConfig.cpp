/*
 * Registers the chapter configuration's data field with the engine's reflection.
 */
#include "meta/map/chapters/ChaptersConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ChaptersConfig) {
    FIELDS(m_data);
}
