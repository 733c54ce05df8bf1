#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/scene/DataAsset.h"

#include <vector>

class Material;
class Sprite;

// How a joint looks, and the hole that it makes in each material.
class JointVisual : public DataAsset {
    DESCRIBED(JointVisual, DataAsset)

public:
    struct Data {
        DESCRIBED(Data)

        BlockMaterial material = BlockMaterial::None;
        Ref<Sprite> spriteNormal;
    };

    Ref<Material> JointMaterial() const { return jointMaterial; }
    Ref<Sprite> DefaultRenderer() const { return defaultRenderer; }
    Ref<Sprite> UnbreakableRenderer() const { return unbreakableRenderer; }
    // Empty for a material that is not listed.
    Ref<Sprite> GetSprite(BlockMaterial material) const;

private:
    Ref<Material> jointMaterial;
    Ref<Sprite> defaultRenderer;
    Ref<Sprite> unbreakableRenderer;
    std::vector<Data> viewList;
};
