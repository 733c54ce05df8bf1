/*
 * Turns contacts into damage, damage into lost hitpoints and the loss of the last one into
 * destruction. The two collision callbacks filter contacts and pass an impulse to ResolveContact,
 * which hurts this object alone when the other is no level object, and otherwise lets
 * ExchangeDamage hurt both. Either way the loss goes through GiveDamage, whose checks stand before
 * the virtual GiveDamageInternal. In a solid collision both objects may get the callback, so
 * IsInstigatorAgainst picks the one that acts for the pair.
 */
#include "level/objects/damage/DamageComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/base/Math.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/assists/InstigatorDamageAddend.h"
#include "level/birds/Bird.h"
#include "level/flow/GameManager.h"
#include "level/model/LevelObject.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/Siblings.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/chains/ChainLinkComponent.h"
#include "level/objects/zones/KillZone.h"
#include "level/presentation/effects/FXManager.h"

#include <algorithm>
#include <cmath>

DESCRIBE(DamageComponent) {
    FIELDS(maxHitpoints, indestructible, damageMultiplierWhenInstigator, m_damageMultiplierToSelfWhenInstigator);
    OPTIONAL_FIELDS(m_receivedDamageParticles);
    STATE(m_hitpoints, m_noDamageFlag);
    INJECTS(m_fxManager, m_gameDatabase, m_gameManager, m_destroyComponent, m_damageFilterComponent, m_physicsComponent,
            m_anchorComponent, m_hitpointOverride, m_indestructibleOverride, m_damageables, m_damageReceivers,
            m_damageInstigators, m_hitpointMultipliers);
}

bool DamageComponent::IsDestroyed() const {
    return m_destroyComponent->IsDestroyed();
}

void DamageComponent::ResetHitpoints() {
    const float base = m_hitpointOverride ? m_hitpointOverride->GetHitpoints() : maxHitpoints;
    maxHitpoints = base * Siblings::Product(m_hitpointMultipliers, &IHitpointMultiplier::GetHitpointsMultiplier);
    m_hitpoints = maxHitpoints;
    if (m_indestructibleOverride) {
        indestructible = m_indestructibleOverride->GetIndestructible();
    }
}

void DamageComponent::EnableDamage(bool enable, float delay) {
    EnableDamage(enable);
    // EnableDamage(false, 2) protects the object now and lifts the protection after 2 seconds.
    StartRoutine(ResetDamageRoutine(!enable, delay));
}

Routine DamageComponent::ResetDamageRoutine(bool enable, float delay) {
    co_await Seconds(delay);
    EnableDamage(enable);
}

void DamageComponent::SetDoNotGiveDamage(float duration) {
    m_doNotGiveDamage = true;
    After(WhileActive(), Seconds(duration), [this] { m_doNotGiveDamage = false; });
}

void DamageComponent::SetInstigatorDamageAddends(std::shared_ptr<InstigatorDamageAddend> addends) {
    m_instigatorDamageAddends = std::move(addends);
}

void DamageComponent::OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) {
    if (!m_gameManager->FirstBirdHit() || m_doNotGiveDamage || collisionObject->GetComponent<Bird>()) {
        return;
    }
    if (!IsFastEnough(*collisionObject, contacts.size()) ||
        !IsInstigatorAgainst(collisionObject->GetComponentInParent<LevelObject>())) {
        return;
    }
    const float threshold = m_gameDatabase->Config().BlockCollisionImpulseThreshold;
    // Each point above the threshold is resolved on its own, so two strong points deal damage
    // twice. The finite test stops an infinite impulse, which would pass the threshold.
    for (const ContactPoint& contact : contacts) {
        if (std::isfinite(contact.normalImpulse) && contact.normalImpulse > threshold) {
            ResolveContact(contact.normalImpulse, contact.normal, *collisionObject);
        }
    }
}

// A trigger has no impulse, so the momentum of what entered stands in for it.
void DamageComponent::OnTriggerCollision(SceneObject* collisionObject) {
    if (!m_gameManager->FirstBirdHit() || collisionObject->GetComponent<Bird>()) {
        return;
    }
    const auto other = collisionObject->GetComponentInParent<LevelObject>();
    // What was entered or came in may have no physics of its own; then this object's own momentum
    // counts instead.
    const PhysicsComponent* mover = other ? other->GetLevelComponent<PhysicsComponent>().Get() : nullptr;
    if (!mover) {
        mover = m_physicsComponent;
    }
    if (!mover) {
        return;
    }
    const Vector2 velocity = mover->Body()->Velocity();
    const float impulse = Math::Length(velocity) * mover->Mass();
    // A mass of 2 moving at (3, 4) gives an impulse of 10 and the normal (0.6, 0.8). The test
    // against 0 holds whatever the configured threshold is, so a zero velocity is never
    // normalized.
    if (impulse > 0 && impulse > m_gameDatabase->Config().BlockCollisionImpulseThreshold) {
        ResolveContact(impulse, Math::Normalized(velocity), *collisionObject);
    }
}

bool DamageComponent::IsFastEnough(const SceneObject& other, size_t pointCount) const {
    // Leaving here with no points also keeps the division below from dividing by zero.
    if (!m_physicsComponent || pointCount == 0) {
        return true;
    }
    // Only this object's share is divided by the number of points. At speed 4 with two points it
    // brings 16 / 2 = 8, another body at speed 2 adds 4, and 12 is compared with the threshold.
    float squaredSpeed = Math::LengthSquared(m_physicsComponent->Body()->Velocity()) / static_cast<float>(pointCount);
    if (const auto otherBody = other.GetComponentInParent<PhysicsBody>()) {
        squaredSpeed += Math::LengthSquared(otherBody->Velocity());
    }
    return squaredSpeed >= m_gameDatabase->Config().BlockCollisionVelocityThreshold;
}

bool DamageComponent::IsInstigatorAgainst(const LevelObject* other) const {
    // What has no DamageComponent cannot act for the pair, so this object does, whatever the
    // speeds.
    if (!other || !other->HasLevelComponent<DamageComponent>()) {
        return true;
    }
    const auto otherPhysics = other->GetLevelComponent<PhysicsComponent>();
    // The strict comparison lets at most one side pass: speeds 5 and 3 make the first the
    // instigator, equal speeds neither.
    return m_physicsComponent && otherPhysics &&
           Math::Length(otherPhysics->LastVelocity()) < Math::Length(m_physicsComponent->LastVelocity());
}

bool DamageComponent::IsOwnChain(const SceneObject& other) const {
    const auto link = other.GetComponent<ChainLinkComponent>();
    const Ref<Chain> chain = link ? link->ChainOwner() : nullptr;
    // ResolveContact skips such a contact, so an object hanging from a chain is not hurt by that
    // chain's links.
    return chain && m_anchorComponent && chain->IsAttachedTo(m_anchorComponent);
}

void DamageComponent::ResolveContact(float impulse, Vector2 normal, const SceneObject& other) {
    const float baseDamage = m_gameDatabase->ImpulseToDamage(impulse);
    // A level object without a DamageComponent ends in this branch with no damage to either side;
    // it is not treated as ground.
    if (const auto levelObject = other.GetComponentInParent<LevelObject>()) {
        const auto otherDamage = levelObject->GetLevelComponent<DamageComponent>();
        if (otherDamage && !IsOwnChain(other)) {
            ExchangeDamage(baseDamage, normal, *levelObject, *otherDamage);
        }
    } else {
        const auto killZone = other.GetComponent<KillZone>();
        GiveDamage(nullptr, baseDamage * (killZone ? killZone->DamageMultiplier() : 1) * SelfFactor(true), {normal, 0});
    }
    // Reached whatever became of the damage, so filtered or refused damage does not save an object
    // marked this way.
    if (m_destroyOnNextHit) {
        m_destroyComponent->DestroyObject();
    }
}

void DamageComponent::ExchangeDamage(float baseDamage, Vector2 normal, LevelObject& other,
                                     DamageComponent& otherDamage) {
    const auto& receivers = otherDamage.DamageReceivers();
    // The addend joins the multiplier before the factors apply: a base of 10 with a multiplier of
    // 1.5 and an addend of 0.5 gives 20, which a receiver factor of 0.5 brings down to 10.
    const float dealt = baseDamage * (damageMultiplierWhenInstigator + Addend()) *
                        m_additionalWhenInstigatorMultiplier *
                        Siblings::Product(m_damageInstigators, &IDamageInstigator::GetDamageMultiplierWhenInstigator) *
                        Siblings::Product(m_damageInstigators,
                                          &IDamageInstigator::GetDamageMultiplierToReceiverWhenInstigator, &other) *
                        Siblings::Product(receivers, &IDamageReceiver::GetDamageMultiplierWhenReceiving);
    // Worked out before any damage is given, so nothing that the first GiveDamage sets off can
    // change the second amount.
    const float taken = baseDamage * SelfFactor(false) *
                        Siblings::Product(receivers, &IDamageReceiver::GetDamageMultiplierToInstigator);
    otherDamage.GiveDamage(GetLevelObject(), dealt, {normal, 0});
    GiveDamage(&other, taken, {normal, 0});
}

float DamageComponent::SelfFactor(bool ground) const {
    // The addend counts here too, so a stronger instigator also hurts itself more.
    return (m_damageMultiplierToSelfWhenInstigator + Addend()) *
           (ground ? m_additionalSelfDamageMultiplierGround : m_additionalSelfDamageMultiplierOthers) *
           Siblings::Product(m_damageInstigators, &IDamageInstigator::GetDamageMultiplierToSelfWhenInstigator, ground);
}

float DamageComponent::Addend() const {
    return m_instigatorDamageAddends ? m_instigatorDamageAddends->TotalAddends() : 0;
}

void DamageComponent::GiveDamage(LevelObject* damageFromObject, float damage, Vector3, bool skipDamageCheck) {
    const bool isFiltered =
        m_damageFilterComponent && !m_damageFilterComponent->ShouldReceiveDamageFrom(damageFromObject);
    // `skipDamageCheck` lifts only this protection. The filter, the test for destruction and the
    // need for damage above 0 still hold.
    const bool isProtected = !skipDamageCheck && (indestructible || m_noDamageFlag);
    if (damage > 0 && !isFiltered && !isProtected && !IsDestroyed()) {
        GiveDamageInternal(damage);
    }
}

void DamageComponent::GiveDamageInternal(float damage) {
    const bool isInBubble = m_physicsComponent && m_physicsComponent->IsInBubbleStatus();
    // In a bubble one hitpoint is kept: with 5 left, a damage of 8 leaves 1 instead of 0. The new
    // value is set before the announcement, so listeners read what is left.
    m_hitpoints = std::max(isInBubble ? 1.f : 0.f, m_hitpoints - damage);
    AnnounceDamage();
    ReactToDamage(damage);
}

void DamageComponent::AnnounceDamage() {
    EventManager::Send(Event_LevelObjectDamaged(GetLevelObject()));
    m_fxManager->SpawnOptimizedFX(m_receivedDamageParticles, GetTransform()->Position());
}

void DamageComponent::ReactToDamage(float damage) {
    Siblings::Tell(m_damageables, &IDamageable::OnDamageReceived, damage);
    // Asked after the siblings have reacted. IsDead is virtual, so a subclass with its own store
    // decides when the object dies.
    if (IsDead()) {
        m_destroyComponent->DestroyObject();
    }
}
