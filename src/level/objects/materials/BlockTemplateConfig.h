#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/scene/DataAsset.h"

#include <vector>

// The hitpoints and mass of one shape of block, in each material.
class BlockTemplateConfig : public DataAsset {
    DESCRIBED(BlockTemplateConfig, DataAsset)

public:
    struct Data {
        DESCRIBED(Data)

        BlockMaterial material = BlockMaterial::None;
        float hitPoints = 0;
        float mass = 0;
    };

    // Null when the material is not listed.
    const Data* GetConfig(BlockMaterial material) const;

    std::vector<Data> configList;
};
