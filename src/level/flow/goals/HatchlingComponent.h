/*
 * Declares a block component that other systems query through three interfaces: for damage, for
 * hit points and for the hatchling's look.
 */
#pragma once

#include "level/flow/goals/HatchlingLooks.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/damage/DamageInterfaces.h"

// A hatchling in a block: its look, and how much more easily the block breaks.
class HatchlingComponent : public LevelObjectComponent,
                           public IDamageInstigator,
                           public IHitpointMultiplier,
                           public IHatchlingDataProvider {
    DESCRIBED(HatchlingComponent, LevelObjectComponent)

public:
    void Setup() override;
    int SelectedHatchlingType() override;
    float GetDamageMultiplierWhenInstigator() const override { return 1; }
    float GetDamageMultiplierToSelfWhenInstigator(bool ground) const override;
    float GetHitpointsMultiplier() const override { return hatchlingBlockHitpointNerf; }

private:
    // Factors on the damage the block itself takes when it is the instigator, for hitting the
    // ground and for hitting other blocks; 1 changes nothing.
    float selfDamageMultiplierGround = 1;
    float selfDamageMultiplierOtherBlocks = 1;
    float hatchlingBlockHitpointNerf = 1;

    // Negative until a look is drawn; valid looks start at 0.
    int m_selectedHatchlingType = -1;
};
