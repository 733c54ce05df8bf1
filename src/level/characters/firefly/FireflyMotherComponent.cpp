/*
 * Turns the mother firefly toward her nearest baby and sends her off when the last one is gone.
 * Babies register themselves and unregister when they are collected, and the call that empties the
 * list starts the flight. From then on Tick returns early, so it does not turn her away from the
 * exit.
 */
#include "level/characters/firefly/FireflyMotherComponent.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "level/characters/firefly/FireflyComponent.h"
#include "level/characters/firefly/FireflyFlight.h"
#include "level/model/CoreLevel.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/camera/CameraController.h"

DESCRIBE(FireflyMotherComponent) {
    FIELDS(m_idleAnimationController, m_idleAnimation, m_animationController, m_reactionAnimation, m_attractionForce,
           m_maxPositionDeltaChange, m_maxPositionDeltaChangeMultiplier, m_collider);
    INJECTS(m_cameraController, m_coreLevel, m_physicsComponent);
}

void FireflyMotherComponent::Initialize() {
    for (const Ref<SceneObject>& ground : m_coreLevel->SpriteShapesInstances()) {
        // Ground without a polygon collider is passed over.
        if (const Ref<PolygonCollider> collider = ground->GetComponent<PolygonCollider>())
            m_collider->IgnoreCollision(collider);
    }
}

void FireflyMotherComponent::Tick() {
    // A baby can vanish without unregistering. Empty references have to go before the distances
    // are measured, as each baby is followed there. Dropping one here does not start the flight,
    // which UnregisterBaby alone does.
    std::erase(m_fireflyBabies, nullptr);
    if (m_fireflyBabies.empty()) return;
    const auto distance = [this](const Ref<FireflyComponent>& baby) {
        return Math::Distance(baby->GetTransform()->Position2D(), GetTransform()->Position2D());
    };
    FireflyFlight::Face(*GetTransform(), std::ranges::min(m_fireflyBabies, {}, distance)->GetTransform()->Position2D());
}

void FireflyMotherComponent::UnregisterBaby(const Ref<FireflyComponent>& baby) {
    std::erase(m_fireflyBabies, baby);
    if (m_fireflyBabies.empty()) FlyAway();
}

void FireflyMotherComponent::FlyAway() {
    // The middle of the upper edge of the view, as it lies at this moment.
    const Vector2 exit = m_cameraController->CurrentCamera()->ViewportToWorld(Vector2(0.5f, 1));
    FireflyFlight::Face(*GetTransform(), exit);
    // Her body has to be movable before a velocity can carry her.
    m_physicsComponent->SetImmovable(false, true);
    const float factor = FireflyFlight::SpeedFactor(m_physicsComponent->PositionDelta(), m_maxPositionDeltaChange,
                                                    m_maxPositionDeltaChangeMultiplier);
    m_physicsComponent->Body()->SetGravityScale(0);
    // Set once and not renewed, which is why gravity is switched off first. If she has been at
    // rest, the factor is the full boost, and the default values give a speed of 7 * 1.25 = 8.75.
    m_physicsComponent->Body()->SetVelocity(Math::Normalized(exit - GetTransform()->Position2D()) * m_attractionForce *
                                            factor);
}

void FireflyMotherComponent::OnTriggerEnter(const Collision& collision) {
    if (collision.otherObject->Tag() != "Firefly") return;
    // The idle animation makes way for the reaction and is set again by the callback.
    m_idleAnimationController->Cancel();
    m_animationController->PlayAnimation(
        m_reactionAnimation, false,
        {this, [this] { m_idleAnimationController->SetNewIdleAnimation(m_idleAnimation); }});
}
