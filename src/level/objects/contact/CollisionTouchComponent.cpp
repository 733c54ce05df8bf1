/*
 * Gathers hits in one flag and lets the next tick spawn a single effect for all of them, which
 * then opens a pause.
 */
#include "level/objects/contact/CollisionTouchComponent.h"

#include "engine/base/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(CollisionTouchComponent) {
    OPTIONAL_FIELDS(m_touchParticles);
    FIELDS(m_timeStep, m_touchTreshold);
    INJECTS(m_fxManager, m_gameManager);
}

void CollisionTouchComponent::OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>&) {
    // Hits during the pause are dropped, not saved up. After an effect at 10 with a step of 1, a
    // hit at exactly 11 is still ignored.
    if (Time::Now() <= m_nextInstantiation || !m_gameManager->FirstBirdHit()) {
        return;
    }
    static const LayerMask AlwaysCounted{"Bird", "Block", "Ground"};
    const auto physics = collisionObject->GetComponent<PhysicsComponent>();
    // The threshold of 2 means a speed of about 1.41, and only the other object's speed counts.
    const bool isFast = physics && Math::LengthSquared(physics->Body()->Velocity()) > m_touchTreshold;
    // Or-ing keeps a slow contact from erasing a fast one of the same frame.
    m_collide |= isFast || AlwaysCounted.Contains(collisionObject->Layer());
}

void CollisionTouchComponent::Tick() {
    if (m_collide) {
        m_nextInstantiation = Time::Now() + m_timeStep;
        InstantiateEffect();
        m_collide = false;
    }
}

void CollisionTouchComponent::InstantiateEffect() {
    Transform* transform = GetTransform();
    m_fxManager->SpawnFX(m_touchParticles, transform->Position(), transform->Rotation(), nullptr, {}, 1, transform);
}
