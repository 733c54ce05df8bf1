/*
 * Picks the value that belongs to a block material.
 */
#include "level/model/data/MaterialMultiplier.h"

#include "engine/reflect/Describe.h"

DESCRIBE(MaterialMultiplier) {
    FIELDS(metal, wood, glass, jelly);
}

float MaterialMultiplier::Of(BlockMaterial material) const {
    switch (material) {
        case BlockMaterial::Metal:
        case BlockMaterial::Indestructible: return metal;
        case BlockMaterial::Wood: return wood;
        case BlockMaterial::Glass: return glass;
        case BlockMaterial::Jelly: return jelly;
        // As a factor, 1 leaves the multiplied value as it was.
        default: return 1;
    }
}
