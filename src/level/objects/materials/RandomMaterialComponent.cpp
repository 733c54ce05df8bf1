/*
 * Draws a material from four weights and hands it to the sibling MaterialComponent, whose
 * SetMaterial updates the body and the followers. Setup does so only if the data enabled it, while
 * SetRandomBlockMaterial does so on any call.
 */
#include "level/objects/materials/RandomMaterialComponent.h"

#include "core/util/rules/GameUtils.h"
#include "engine/reflect/Describe.h"

DESCRIBE(RandomMaterialComponent) {
    FIELDS(m_draws, metal, wood, glass, jelly);
    INJECTS(m_materialComponent);
}

void RandomMaterialComponent::ApplyData(const RandomMaterialComponentData& data) {
    m_draws = data.enabled;
    // Both ties must list the weights in the same order; all are floats, so a swap would still
    // compile.
    std::tie(metal, wood, glass, jelly) = std::tie(data.metal, data.wood, data.glass, data.jelly);
}

void RandomMaterialComponent::FillData(RandomMaterialComponentData& data) {
    // The braces build a new record before the assignment, so the instance id has to be passed
    // through to survive.
    data = {data.instanceId, m_draws, metal, wood, glass, jelly};
}

BlockMaterial RandomMaterialComponent::GetRandomBlockMaterial() const {
    return GameUtils::GetRandomBlockMaterial(metal, wood, glass, jelly);
}

void RandomMaterialComponent::SetRandomBlockMaterial(float metalProbability, float woodProbability,
                                                     float glassProbability, float jellyProbability) {
    metal = metalProbability;
    wood = woodProbability;
    glass = glassProbability;
    jelly = jellyProbability;
    m_materialComponent->SetMaterial(GetRandomBlockMaterial());
}

void RandomMaterialComponent::Setup() {
    Super::Setup();
    if (m_draws) {
        m_materialComponent->SetMaterial(GetRandomBlockMaterial());
    }
}
