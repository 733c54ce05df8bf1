#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"

// The object's share in the choice of one among a checkpoint's alternative goal objects.
class LevelObjectWeightingComponent : public LevelObjectComponent, public DataProvider<LevelObjectWeightingData> {
    DESCRIBED(LevelObjectWeightingComponent, LevelObjectComponent)

public:
    int ActivateWeight() const { return m_randomActivateWeight; }

private:
    void ApplyData(const LevelObjectWeightingData& data) override;
    void FillData(LevelObjectWeightingData& data) override;

    int m_randomActivateWeight = 1;
};
