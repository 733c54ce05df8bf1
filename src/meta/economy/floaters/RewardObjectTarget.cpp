/*
 * Registers this object's position as a reward target while it is enabled. OnEnable stores the
 * handle in m_td, and OnDisable gives it back and clears it.
 */
#include "meta/economy/floaters/RewardObjectTarget.h"

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

DESCRIBE(RewardObjectTarget) {
    FIELDS(Definition);
    INJECTS(m_rewardObjectTargets);
}

void RewardObjectTarget::OnEnable() {
    // The position is read once, a frame after enabling; later movement is not passed on.
    After(WhileEnabled(), NextFrame(), [this] { m_td = m_rewardObjectTargets->AddTarget(Definition, GetPosition()); });
}

void RewardObjectTarget::OnDisable() {
    if (m_rewardObjectTargets) m_rewardObjectTargets->RemoveTarget(m_td);
    m_td = nullptr;
}

Vector2 RewardObjectTarget::GetPosition() const {
    const Ref<Canvas> canvas = Canvas::Above(this);
    // With no canvas above, the world position is used unconverted.
    return canvas ? canvas->WorldToScreen(GetTransform()->Position()) : GetTransform()->Position2D();
}
