#pragma once

#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class PhysicsBody;

// Gathers the pushes of all flowers, and gives each body only the strongest of a step.
class FlowerPushController : public Object, public IStartable {
    DESCRIBED(FlowerPushController, Object)

public:
    // A push never slows a body down.
    static void SpeedUp(PhysicsBody& body, Vector2 velocity);

    void OnContextStart() override;
    void SetTarget(const Ref<PhysicsBody>& target, Vector2 velocity);

private:
    OrderedMap<Ref<PhysicsBody>, Vector2> m_pushTargets;
};
