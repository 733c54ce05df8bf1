/*
 * Spends hitpoints stage by stage, from the highest index down to 0, and swaps the damage factors
 * with each stage. It replaces only the subtraction; the checks before it and the reactions after
 * it are the base class's.
 */
#include "level/objects/damage/StagedDamageComponent.h"

#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "level/characters/duplicator/DuplicatorComponent.h"
#include "level/model/LevelObject.h"
#include "level/objects/Siblings.h"

#include <algorithm>

DESCRIBE(StagedDamageComponent::DamageStateConfig) {
    FIELDS(hitPoints, selfDamageMultiplierGround, selfDamageMultiplierOtherBlocks, damageMultiplierWhenInstigator);
}

DESCRIBE(StagedDamageComponent) {
    FIELDS(m_damageStages);
    STATE(m_currentStage);
    INJECTS(m_damageStateListeners);
}

void StagedDamageComponent::Initialize() {
    Super::Initialize();
    // Three stages start at index 2. At least one is needed, since an empty list gives -1 and at()
    // throws.
    m_currentStage = static_cast<int>(m_damageStages.size()) - 1;
    SetMultipliers(CurrentState());
}

Observable<> StagedDamageComponent::From(DuplicatorComponent*, LevelObject* source) {
    if (const auto original = source->GetLevelComponent<StagedDamageComponent>()) {
        m_currentStage = original->m_currentStage;
    }
    return Streams::Just(Unit{});
}

void StagedDamageComponent::GiveDamageInternal(float damage) {
    float& hitPoints = m_damageStages.at(m_currentStage).hitPoints;
    // The reference writes into the stage itself. A hit of 25 on a stage with 10 left empties it,
    // and the other 15 are lost.
    hitPoints = std::max(0.f, hitPoints - damage);
    AnnounceDamage();
    if (m_currentStage > 0 && hitPoints <= 0) {
        --m_currentStage;
        // The new factors are in place before listeners hear of the stage.
        SetMultipliers(CurrentState());
        Siblings::Tell(m_damageStateListeners, &IDamageStateChanged::OnDamageStageChanged, m_currentStage);
    }
    ReactToDamage(damage);
}

void StagedDamageComponent::SetMultipliers(const DamageStateConfig& config) {
    SetAdditionalSelfDamageMultiplierGround(config.selfDamageMultiplierGround);
    SetAdditionalSelfDamageMultiplierOthers(config.selfDamageMultiplierOtherBlocks);
    SetAdditionalWhenInstigatorMultiplier(config.damageMultiplierWhenInstigator);
}
