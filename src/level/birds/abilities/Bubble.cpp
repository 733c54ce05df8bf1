/*
 * Pulls caught objects to a centre, holds them there and then throws them off together. Setup
 * stores the tuning, prepares the objects through Catch and starts Worker, which runs the pull,
 * the hold, BlowOut and Burst in that order. The steps share one list of references that can go
 * empty while the routine runs, so Worker reads it through Bodies or tests a reference before use.
 * Burst destroys the bubble's own scene object, so it comes last, and the blow-out goes on in
 * routines started on the bodies.
 */
#include "level/birds/abilities/Bubble.h"

#include <vector>

#include "core/events/records/BirdEvents.h"
#include "core/util/rules/BlockKinds.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/birds/Bird.h"
#include "level/model/LevelObject.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/floating/FloatingComponent.h"
#include "level/objects/materials/JellyComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/effects/FXManager.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(Bubble) {
    INJECTS(m_fxManager, m_gameDatabase, m_camShake, m_chainManager);
}

void Bubble::Setup(std::vector<Ref<LevelObject>> levelObjects, float explosionForce, float explosionDuration,
                   float explosionDirectionAngle, float implosionPullDuration, float implosionForce,
                   float implosionRadius, float implosionSnapTime, const Curve& implosionCurve,
                   Ref<SceneObject> burstParticle, float angeredParticleScaleBoost, float noDamageDuration,
                   bool isBirdAngered, bool isFlyingRight) {
    // The parameter is spent after this move, so the loop below has to read the member.
    m_attachedLevelObjects = std::move(levelObjects);
    m_explosionForce = explosionForce;
    m_explosionDuration = explosionDuration;
    m_explosionDirectionAngle = explosionDirectionAngle;
    m_implosionPullDuration = implosionPullDuration;
    m_implosionForce = implosionForce;
    m_implosionRadius = implosionRadius;
    m_implosionDuration = implosionSnapTime;
    m_implosionCurve = implosionCurve;
    m_bubbleBurstParticle = std::move(burstParticle);
    m_angeredBubbleParticleScaleBoost = angeredParticleScaleBoost;
    m_noDamageDuration = noDamageDuration;
    m_isAngered = isBirdAngered;
    m_flyingRight = isFlyingRight;
    // The references are used here without a test, so the list must hold no empty ones at this
    // point.
    for (const Ref<LevelObject>& object : m_attachedLevelObjects) {
        Catch(*object);
    }
    // The routine reads the fields set above, so it starts after them.
    StartRoutine(Worker());
}

// Can be true before the burst, as soon as the last caught object is gone or if the list was empty
// from the start. IsDone still waits for the burst itself.
bool Bubble::Exploded() const {
    return m_exploded || AllBlocksDestroyed();
}

// The curve is read in radii: with a radius of 4, a distance of 2 reads it at 0.5. The radius must
// not be 0, which is the field's default.
float Bubble::CalculateImplosionFactor(float distance) const {
    return m_implosionCurve.Evaluate(distance / m_implosionRadius);
}

// The object must have a DamageComponent and a PhysicsComponent. A collider is optional, and
// without one there is no smoke trigger.
void Bubble::Catch(const LevelObject& object) const {
    const CoreLevelConfig& config = m_gameDatabase->Config();
    DamageComponent& damage = *object.GetLevelComponent<DamageComponent>();
    damage.SetAdditionalSelfDamageMultiplierOthers(config.BlockDamageToSelfMultiplierOtherTansy);
    damage.SetAdditionalWhenInstigatorMultiplier(config.DamageMultiplierWhenInstigatorTansy);
    damage.SetAdditionalSelfDamageMultiplierGround(config.BlockDamageToSelfMultiplierGroundTansy);
    // Nothing in this class turns damage on again, so the time is handed over with the call.
    damage.EnableDamage(false, m_noDamageDuration);

    PhysicsComponent& physics = *object.GetLevelComponent<PhysicsComponent>();
    physics.SetImmovable(false, true);
    physics.SetBubbleStatus(true);
    if (const Ref<Collider> collider = object.GetComponent<Collider>()) AddSmokeTrigger(*collider);
}

// So that it clears smoke as a bird does.
void Bubble::AddSmokeTrigger(const Collider& source) {
    // A child carries the trigger, so the block's own layer and collider stay as they are.
    const Ref<SceneObject> child = SceneObject::Create("Smoke trigger", source.GetTransform());
    child->SetLayer("BirdSmokeCloud");
    // The new collider gets the source's runtime type, and so can take over its fields whatever
    // its shape. The trigger flag is set after the copy, which could otherwise overwrite it.
    child->AddComponent(source.GetTypeInfo(), [&source](Component& component) {
        CopyFields(&component, &source, source.GetTypeInfo(), {});
        static_cast<Collider&>(component).SetTrigger(true);
    });
}

// Built anew for each call, because objects can be destroyed between two steps. Every object still
// alive must have a PhysicsComponent.
std::vector<Ref<PhysicsBody>> Bubble::Bodies() const {
    std::vector<Ref<PhysicsBody>> bodies;
    for (const Ref<LevelObject>& object : m_attachedLevelObjects) {
        if (object) bodies.push_back(object->GetLevelComponent<PhysicsComponent>()->Body());
    }
    return bodies;
}

Routine Bubble::Worker() {
    // The test uses <=, so a duration of 0 still gives one step if the clock has not moved since
    // the start.
    for (const double start = Time::Now(); Time::Now() - start <= m_implosionPullDuration;) {
        co_await FixedStep();
        for (const Ref<PhysicsBody>& body : Bodies()) {
            const Vector2 inward = GetTransform()->Position2D() - body->Position();
            const float share = CalculateImplosionFactor(Math::Length(inward));
            // Replaces the velocity instead of adding to it, so earlier speed does not build up.
            // With an offset of (3, 4), a share of 0.5 and a force of 10, the body moves at (3,
            // 4).
            body->SetVelocity(Math::Normalized(inward) * share * m_implosionForce);
        }
    }
    for (const double start = Time::Now(); Time::Now() - start <= m_implosionDuration;) {
        co_await FixedStep();
        for (const Ref<PhysicsBody>& body : Bodies()) {
            // Moving a body to where it already is pins it there for the step.
            body->MovePosition(body->Position());
        }
    }
    // The last hold takes up the coming step.
    co_await FixedStep();
    for (const Ref<LevelObject>& object : m_attachedLevelObjects) {
        if (object) BlowOut(*object);
    }
    Burst();
}

// Undoes the bubble status that Catch set and sends the object off. All objects get the same
// direction and speed, wherever they were in the bubble.
void Bubble::BlowOut(const LevelObject& object) const {
    // The angle is measured from straight up and mirrored by flight direction: 30 degrees gives
    // about (0.5, 0.87) to the right or (-0.5, 0.87) to the left.
    const Vector2 direction =
        Math::Rotate(VectorUp, m_flyingRight ? -m_explosionDirectionAngle : m_explosionDirectionAngle);
    PhysicsComponent& physics = *object.GetLevelComponent<PhysicsComponent>();
    physics.Body()->SetAngularVelocity(0);
    // MoveObject is static and gets its values as copies, so it needs nothing from the bubble,
    // which Burst is about to destroy.
    MoveObject(m_explosionDuration, physics.Body(), direction * m_explosionForce).Start(physics.Body());
    physics.SetBubbleStatus(false);

    if (Bird::MaterialOf(object) == BlockMaterial::Jelly || object.HasLevelComponent<JellyComponent>())
        object.GetLevelComponent<DamageComponent>()->SetDestroyOnNextHit();
    if (const auto floating = object.GetLevelComponent<FloatingComponent>(); floating && floating->IsFloating())
        floating->SetFloatingState(false);
    if (const auto anchor = object.GetLevelComponent<AnchorComponent>()) m_chainManager->DisconnectAll(anchor);
}

// The velocity is set at least once, even for a duration of 0. With 0.05 seconds and steps of
// 0.02, the rest goes 0.03, 0.01, -0.01, which makes three steps.
Routine Bubble::MoveObject(float duration, Ref<PhysicsBody> body, Vector2 velocity) {
    do {
        duration -= Time::FixedDelta();
        body->SetVelocity(velocity);
        co_await FixedStep();
    } while (duration > 0);
}

void Bubble::Burst() {
    // Set before the event goes out, so a listener that asks finds the bubble done.
    m_exploded = true;
    AudioWrapper::Instance().PostEvent("cha_tansy_ability_bubbleburst", GetSceneObject());
    EventManager::Send(Event_BirdHit());
    Bird::ShakeCamera(*m_camShake);
    if (!m_isAngered) {
        m_fxManager->SpawnOptimizedFX(m_bubbleBurstParticle, GetTransform()->Position());
    } else if (const Ref<SceneObject> effect =
                   m_fxManager->SpawnFX(m_bubbleBurstParticle, GetTransform()->Position())) {
        // Scaled from the template's size and not from the instance's, so an effect that is used
        // again does not grow: a template at 1.5 with a boost of 2 gives 3 each time.
        effect->GetTransform()->SetLocalScale(m_bubbleBurstParticle->GetTransform()->LocalScale() *
                                              m_angeredBubbleParticleScaleBoost);
    }
    Destroy(GetSceneObject());
}
