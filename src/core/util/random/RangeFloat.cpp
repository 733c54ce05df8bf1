/*
 * Registers both bounds of the range with the engine's reflection.
 */
#include "core/util/random/RangeFloat.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RangeFloat) {
    FIELDS(Min, Max);
}
