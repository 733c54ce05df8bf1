#include "level/objects/blocks/BlockDebris.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"

namespace {

// Jelly and what is indestructible leave no chips.
template <class T>
T OfMaterial(BlockMaterial material, const T& wood, const T& metal, const T& glass) {
    switch (material) {
        case BlockMaterial::Wood: return wood;
        case BlockMaterial::Metal: return metal;
        case BlockMaterial::Glass: return glass;
        default: return {};
    }
}

} // namespace

DESCRIBE(BlockDebrisEmitersSetter) {
    FIELDS(emiterWood, emiterMetal, emiterGlass);
}

DESCRIBE(BlockDebrisSpritesSetter) {
    FIELDS(debrisWood, debrisMetal, debrisGlass);
}

Ref<SceneObject> BlockDebrisEmitersSetter::GetDebris(BlockMaterial material) const {
    return OfMaterial(material, emiterWood, emiterMetal, emiterGlass);
}

void BlockDebrisSpritesSetter::SetSprite(BlockMaterial material) {
    if (auto chips = OfMaterial(material, debrisWood, debrisMetal, debrisGlass); !chips.empty()) {
        GetComponent<ParticleSystem>()->sprites = std::move(chips);
    }
}
