/*
 * Finds the hole sprite for a block material by a linear search through a configured list.
 */
#include "level/objects/joints/JointVisual.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <algorithm>

DESCRIBE(JointVisual::Data) {
    FIELDS(material, spriteNormal);
}

DESCRIBE(JointVisual) {
    FIELDS(defaultRenderer, unbreakableRenderer, viewList);
    OPTIONAL_FIELDS(jointMaterial);
}

// If a material is listed twice, the first entry wins.
Ref<Sprite> JointVisual::GetSprite(BlockMaterial material) const {
    const auto found = std::ranges::find(viewList, material, &Data::material);
    return found == viewList.end() ? nullptr : found->spriteNormal;
}
