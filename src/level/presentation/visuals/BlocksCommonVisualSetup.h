#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/DataAsset.h"

class BlockTemplateVisual;
class Material;

// What the looks of all blocks have in common.
class BlocksCommonVisualSetup : public DataAsset {
    DESCRIBED(BlocksCommonVisualSetup, DataAsset)

public:
    // Lights the block material, and hands it and the colours to the look of every shape.
    void Apply() const;
    // Gives it the lighting.
    void SetupMaterial(Material& material) const;

    Ref<Material> blockMat;
    Ref<Material> rivetMat;
    float NormalIntensity = 0.01f;
    float LightDirectionX = -0.55f;
    float LightDirectionY = 1;
    float LightDirectionZ = -1;
    float LightDistance = 175;
    float LightBalance = 0.54f;
    float ShadowBalance = 1.05f;
    Color metalSelfshadow, metalOutline, metalDebris;
    Color woodSelfshadow, woodOutline, woodDebris;
    Color glassSelfshadow, glassOutline, glassDebris;
    Color jellySelfshadow, jellyOutline, jellyDebris;
    Color unbreakableSelfshadow, unbreakableOutline, unbreakableDebris;
    std::vector<Ref<BlockTemplateVisual>> blockTemplateVisuals;
};
