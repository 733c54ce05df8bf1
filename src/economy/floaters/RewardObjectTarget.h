#pragma once

#include "economy/floaters/RewardObjectTargets.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

// Marks its object as the place where one kind of item lands: "RewardObjectTarget": {"Definition": ["Currency",
// "HardCoin"]}. The place is noted one frame after each enabling, and again when a popup that took it over has gone.
class RewardObjectTarget : public Behaviour {
    DESCRIBED(RewardObjectTarget, Behaviour)

    void OnEnable() override;
    void OnDisable() override;
    void RegisterNextFrame();
    Vector2 GetPosition() const;

    RewardObjectTargetDefinition Definition;
    Inject<RewardObjectTargets> m_rewardObjectTargets;
    RewardObjectTargets::Target m_td;
};
