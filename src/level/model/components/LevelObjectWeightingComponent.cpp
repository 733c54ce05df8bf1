/*
 * Carries one integer weight between the level data and the component, copying it unchanged in
 * both directions without a range check.
 */
#include "level/model/components/LevelObjectWeightingComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LevelObjectWeightingComponent) {
    FIELDS(m_randomActivateWeight);
}

void LevelObjectWeightingComponent::ApplyData(const LevelObjectWeightingData& data) {
    m_randomActivateWeight = data.m_randomActivateWeight;
}

void LevelObjectWeightingComponent::FillData(LevelObjectWeightingData& data) {
    data.m_randomActivateWeight = m_randomActivateWeight;
}
