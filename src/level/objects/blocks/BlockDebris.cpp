/*
 * Chooses debris by block material, either as an effect to spawn or as sprites for a particle
 * system. Both setters go through OfMaterial, so they agree on which materials have debris.
 */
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
        // An empty value is a null reference for the effects and an empty list for the sprites,
        // which is why the result is returned by value.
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

void BlockDebrisSpritesSetter::OnEnable() {
    textureSheetAnim = GetComponent<ParticleSystem>();
}

// Each of the material's chips takes the sheet's place of the same index; the rest of the sheet stays.
void BlockDebrisSpritesSetter::SetSprite(BlockMaterial material) {
    // The particle system is looked up in OnEnable, so a call before that changes nothing.
    if (!textureSheetAnim) {
        return;
    }
    const std::vector<Ref<Sprite>>& chips = OfMaterial(material, debrisWood, debrisMetal, debrisGlass);
    std::vector<Ref<Sprite>>& sheet = textureSheetAnim->sprites;
    // With a sheet of 3 and 5 chips, places 0 to 2 are replaced and two are added. With no chips
    // the sheet keeps what it had, including chips from an earlier call.
    for (size_t index = 0; index < chips.size(); ++index) {
        if (index < sheet.size()) {
            sheet[index] = chips[index];
        } else {
            sheet.push_back(chips[index]);
        }
    }
}
