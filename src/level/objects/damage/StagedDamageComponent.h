/*
 * Replaces the base class's single hitpoint count with a list of stages, of which the current
 * index picks the one in use. Hitpoints, IsDead and GiveDamageInternal are overridden together, as
 * all three must read the same stage.
 */
#pragma once

#include "engine/inject/Inject.h"
#include "level/objects/ICloneableComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/damage/DamageInterfaces.h"

#include <vector>

class DuplicatorComponent;
class LevelObject;

// Hitpoints in stages, used from the last to the first. No hit, however hard, takes more than one stage.
class StagedDamageComponent : public DamageComponent, public ICloneableComponent {
    DESCRIBED(StagedDamageComponent, DamageComponent)

public:
    struct DamageStateConfig {
        DESCRIBED(DamageStateConfig)

        float hitPoints = 0;
        // The factors default to 0, which cancels the damage they scale, so a stage needs its own
        // values.
        float selfDamageMultiplierGround = 0;
        float selfDamageMultiplierOtherBlocks = 0;
        float damageMultiplierWhenInstigator = 0;
    };

    int CurrentStage() const { return m_currentStage; }
    const DamageStateConfig& CurrentState() const { return m_damageStages.at(m_currentStage); }
    float Hitpoints() const override { return CurrentState().hitPoints; }
    // An emptied higher stage is not death: listeners may see the next stage, still full.
    bool IsDead() const override { return m_currentStage == 0 && Hitpoints() <= 0; }

    void Initialize() override;
    Observable<> From(DuplicatorComponent* duplicator, LevelObject* source) override;

private:
    void GiveDamageInternal(float damage) override;
    void SetMultipliers(const DamageStateConfig& config);

    std::vector<DamageStateConfig> m_damageStages;
    InjectSiblings<IDamageStateChanged> m_damageStateListeners;
    int m_currentStage = 0;
};
