#pragma once

#include "engine/reflect/Described.h"

// How a surface grips and bounces. Of two surfaces, the frictions are averaged geometrically and the higher
// bounciness holds.
struct PhysicsMaterial {
    DESCRIBED(PhysicsMaterial)

    bool operator==(const PhysicsMaterial&) const = default;

    float friction = 0.4f;
    float bounciness = 0;
};
