/*
 * Registers both bounds of the range as fields for reflection.
 */
#include "level/presentation/visuals/RangeFloat.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RangeFloat) {
    FIELDS(Min, Max);
}
