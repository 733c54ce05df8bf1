#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/reflect/Described.h"

// A factor, or a weight, for each block material.
struct MaterialMultiplier {
    DESCRIBED(MaterialMultiplier)

    // Indestructible counts as metal, and no material as 1.
    float Of(BlockMaterial material) const;

    float metal = 0;
    float wood = 0;
    float glass = 0;
    float jelly = 0;
};
