#include "level/hud/boosters/flowers/FlowerPushController.h"

#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"

#include <utility>

DESCRIBE(FlowerPushController) {}

void FlowerPushController::SpeedUp(PhysicsBody& body, Vector2 velocity) {
    if (body.Type() != BodyType::Static && Math::LengthSquared(velocity) > Math::LengthSquared(body.Velocity()))
        body.SetVelocity(velocity);
}

void FlowerPushController::OnContextStart() {
    Every(this, FixedStep(), [this] {
        for (const auto& [body, velocity] : std::exchange(m_pushTargets, {})) {
            if (body) SpeedUp(*body, velocity);
        }
    });
}

void FlowerPushController::SetTarget(const Ref<PhysicsBody>& target, Vector2 velocity) {
    if (Math::LengthSquared(velocity) > Math::LengthSquared(m_pushTargets.GetOr(target, Vector2(0))))
        m_pushTargets.Set(target, velocity);
}
