#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/materials/MaterialComponent.h"

// Draws its block's material from four weights when the level is set up.
class RandomMaterialComponent : public LevelObjectComponent, public DataProvider<RandomMaterialComponentData> {
    DESCRIBED(RandomMaterialComponent, LevelObjectComponent)

public:
    // Only draws.
    BlockMaterial GetRandomBlockMaterial() const;
    // Keeps the weights and applies a draw, even if the component is not set to draw by itself.
    void SetRandomBlockMaterial(float metalProbability, float woodProbability, float glassProbability,
                                float jellyProbability);

    void Setup() override;

private:
    void ApplyData(const RandomMaterialComponentData& data) override;
    void FillData(RandomMaterialComponentData& data) override;

    bool m_draws = false;
    float metal = 0;
    float wood = 0;
    float glass = 0;
    float jelly = 0;
    InjectSibling<MaterialComponent> m_materialComponent;
};
