/*
 * Gives the blocks of a structure one common material, either copied from another block or drawn
 * by odds. Both ways end in SetMaterial, which reaches each MaterialComponent below the root.
 */
#include "level/model/randomization/RandomTemplate.h"

#include "core/util/rules/GameUtils.h"
#include "engine/reflect/Describe.h"
#include "level/model/LevelObject.h"
#include "level/model/data/MaterialMultiplier.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/materials/RandomMaterialComponent.h"

DESCRIBE(RandomTemplate) {
    FIELDS(width, height);
}

std::vector<Ref<LevelObject>> RandomTemplate::LevelObjects() const {
    return GetComponentsInChildren<LevelObject>();
}

void RandomTemplate::SetCopyMaterialFrom(const MaterialComponent& source) {
    SetMaterial(source.BlockMaterial());
}

void RandomTemplate::SetRandomProbabilities(const MaterialMultiplier& odds) {
    // One RandomMaterialComponent anywhere in the structure allows the draw; without it the blocks
    // become metal. The draw happens once, before the loop, so blocks never differ.
    const bool canDraw = GetComponentInChildren<RandomMaterialComponent>().IsAlive();
    SetMaterial(canDraw ? GameUtils::GetRandomBlockMaterial(odds.metal, odds.wood, odds.glass, odds.jelly)
                        : BlockMaterial::Metal);
}

void RandomTemplate::SetMaterial(BlockMaterial material) {
    for (const Ref<MaterialComponent>& block : GetComponentsInChildren<MaterialComponent>()) {
        block->SetMaterial(material);
    }
}
