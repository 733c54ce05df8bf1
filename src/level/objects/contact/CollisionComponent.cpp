/*
 * Turns the physics engine's contact and trigger callbacks into time stamps, a stored set of
 * contact points and calls to the ICollidable siblings. Both callbacks drop what arrives before
 * the object has started or comes without another object. A solid contact ends with an event, a
 * trigger does not.
 */
#include "level/objects/contact/CollisionComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/async/Task.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "level/model/LevelObject.h"
#include "level/objects/Siblings.h"
#include "level/objects/damage/DamageComponent.h"

DESCRIBE(CollisionComponent) {
    OPTIONAL_FIELDS(m_collider2D);
    FIELDS(m_disableCollisionOnDestroy);
    INJECTS(m_collidables, m_physicsComponent);
}

Ref<Collider> CollisionComponent::Collider2D() const {
    return m_collider2D ? m_collider2D : GetComponent<Collider>();
}

void CollisionComponent::Initialize() {
    // EnableCollision(true) goes back to this layer, so it must be read before anything switches
    // the object to "NoCollision".
    m_startLayer = GetSceneObject()->Layer();
    m_lastTimeCollided = -1;
    m_lastTimeCollidedWithGround = -1;
}

void CollisionComponent::EnableCollision(bool enable) {
    GetSceneObject()->SetLayer(enable ? m_startLayer : "NoCollision");
}

void CollisionComponent::EnableCollisionAfter(float delay) {
    EnableCollision(false);
    After(WhileActive(), Seconds(delay), [this] { EnableCollision(true); });
}

void CollisionComponent::OnDestroyed() {
    if (const Ref<Collider> collider = Collider2D(); collider && m_disableCollisionOnDestroy) {
        collider->SetEnabled(false);
    }
}

void CollisionComponent::OnContactBegin(const Collision& collision) {
    SceneObject* other = collision.otherObject;
    if (!IsStarted() || !other) {
        return;
    }
    m_lastTimeCollided = Time::Now();
    // The level object is sought on the other object itself. One tagged "Ground" that also carries
    // a LevelObject takes this branch and does not count as ground.
    if (const auto levelObject = other->GetComponent<LevelObject>()) {
        const auto damage = levelObject->GetLevelComponent<DamageComponent>();
        if (damage && damage->Indestructible()) {
            m_lastTimeCollidedWithStaticObject = Time::Now();
        }
    } else if (other->Tag() == "Ground") {
        TouchGround();
        m_lastTimeCollidedWithStaticObject = Time::Now();
    }
    // Stored before the siblings are told, so HasContacts() already answers for this contact while
    // they react.
    m_contacts = collision.points;
    Siblings::Tell(m_collidables, &ICollidable::OnCollision, other, m_contacts);
    EventManager::Send(Event_OnLevelObjectCollided(GetLevelObject()));
}

void CollisionComponent::OnTriggerEnter(const Collision& collision) {
    SceneObject* other = collision.otherObject;
    if (!IsStarted() || !other) {
        return;
    }
    m_lastTimeCollided = Time::Now();
    if (other->Tag() == "Ground") {
        TouchGround();
    }
    Siblings::Tell(m_collidables, &ICollidable::OnTriggerCollision, other);
}

void CollisionComponent::TouchGround() {
    // This runs before the siblings hear of the contact, so a DamageComponent no longer spares the
    // last hitpoint for the bubble's sake.
    if (m_physicsComponent) {
        m_physicsComponent->SetBubbleStatus(false);
    }
    m_lastTimeCollidedWithGround = Time::Now();
}
