/*
 * A pair of float bounds, zero until set, that reflection can read.
 */
#pragma once

#include "engine/reflect/Described.h"

struct RangeFloat {
    DESCRIBED(RangeFloat)

    float Min = 0;
    float Max = 0;
};
