/*
 * Enters its object's screen position as a landing place while it is enabled, and takes it out
 * when it is disabled. If another holder removes the shared entry, it registers again a frame
 * later.
 */
#include "economy/floaters/RewardObjectTarget.h"

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

DESCRIBE(RewardObjectTarget) {
    FIELDS(Definition);
    INJECTS(m_rewardObjectTargets);
}

void RewardObjectTarget::OnEnable() {
    RegisterNextFrame();
}

void RewardObjectTarget::RegisterNextFrame() {
    After(WhileEnabled(), NextFrame(), [this] {
        m_td = m_rewardObjectTargets->AddTarget(Definition, GetPosition());
        m_td->OnRemoved.Add(WhileEnabled(), [this] {
            if (m_td) RegisterNextFrame();
        });
    });
}

void RewardObjectTarget::OnDisable() {
    // The member is emptied before RemoveTarget raises OnRemoved, so the handler above finds null
    // and does not register again.
    if (m_rewardObjectTargets) m_rewardObjectTargets->RemoveTarget(std::exchange(m_td, nullptr));
}

Vector2 RewardObjectTarget::GetPosition() const {
    const Ref<Canvas> canvas = Canvas::Above(this);
    return canvas ? canvas->WorldToScreen(GetTransform()->Position()) : GetTransform()->Position2D();
}
