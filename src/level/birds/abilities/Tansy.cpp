/*
 * Answers the bird's first touch by fixing it in place, loosening the blocks in its radius and
 * handing those that pass the capture test to a new bubble, after which the bird destroys itself.
 * The turn lasts longer than the flight: it counts as complete only when the bubble reports that
 * it has exploded or is gone. One radius governs the capture, the ropes cut, the clouds touched
 * and the bubble's size, so anger has only to change that value before the touch.
 */
#include "level/birds/abilities/Tansy.h"

#include <vector>

#include "core/events/records/BirdEvents.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/characters/summoner/SummonerComponent.h"
#include "level/flow/GameManager.h"
#include "level/model/LevelObject.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/floating/ClearCloudComponent.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/sticky/StickyComponent.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(Tansy) {
    FIELDS(bubbleTemplate, m_vfxTemplate, m_vfxTemplateAngered, m_radius, implosionForce, m_implosionDuration,
           m_implosionPullDuration, implosionCurve, m_explosionDirectionAngle, m_explosionForce, m_explosionDuration,
           burstParticle, m_noDamageDuration, bubbleEffectRadiusBoosted, angeredParticleScaleBoosted);
}

namespace {

constexpr int MaxColliders = 100;
constexpr int MaxClouds = 10;

} // namespace

bool Tansy::CompletedTurn() const {
    // With no bubble made yet, the second test is true of an empty list, so the collision test is
    // what keeps the turn open before the touch.
    return HasCollided() && AddBubblesExploded();
}

bool Tansy::AddBubblesExploded() const {
    // A reference that has gone null counts as exploded, so a bubble that was removed can't hold
    // up the turn.
    return std::ranges::all_of(m_bubbles, [](const Ref<Bubble>& bubble) { return !bubble || bubble->Exploded(); });
}

void Tansy::ActivateGrumbleMeterAbility() {
    Super::ActivateGrumbleMeterAbility();
    m_radius = bubbleEffectRadiusBoosted;
}

void Tansy::HandleBubbleCreation() {
    m_performingAbility = true;
    // Both hit handlers lead here and may be called more than once; the flag lets only the first
    // call make a bubble.
    if (std::exchange(m_bubblesAdded, true)) return;
    rb->SetType(BodyType::Static);

    std::vector<Ref<LevelObject>> captured;
    Physics::OverlapCircle(Position(), m_radius, {"Block", "AdditionalBlock"}, MaxColliders, m_colliderResults);
    // Gathered into a list of its own before the ropes are handled, since that query fills the
    // same collider list again.
    for (const Ref<LevelObject>& object : LevelObjectsOf(m_colliderResults)) {
        if (Capture(*object)) captured.push_back(object);
    }
    HandleRope();
    TellAffected(captured);
    Physics::OverlapCircle(Position(), m_radius, CloudLayers(), MaxClouds, m_raycastHit2Ds);
    HandleCloudElements(m_raycastHit2Ds);
    PlayBirdAbilitySound();
    AddBubble(captured);

    PlayImpactAnimation();
    EventManager::Send(Event_BirdHit(this));
    DestroyBird();
}

bool Tansy::Capture(const LevelObject& object) const {
    if (const auto sticky = object.GetLevelComponent<StickyComponent>())
        sticky->RemoveStickyState(object.GetSceneObject());
    if (const auto summoner = object.GetLevelComponent<SummonerComponent>()) summoner->CancelActivation();
    // An object that is itself a joint is taken apart rather than carried in the bubble.
    if (const auto joint = object.GetLevelComponent<JointComponent>()) {
        joint->RemoveJoint();
        return false;
    }

    const auto damage = object.GetLevelComponent<DamageComponent>();
    const auto physics = object.GetLevelComponent<PhysicsComponent>();
    // An object refused here has still lost its sticky state and any pending summoning, as those
    // steps come first. A hinged block that can be destroyed passes; a hinged indestructible one
    // does not.
    if (!damage || !physics || (physics->IsHinged() && damage->Indestructible())) return false;
    if (const Ref<JointComponent> joint = m_jointManager->GetJointAttachedToObject(physics.Get())) joint->RemoveJoint();
    return true;
}

void Tansy::HandleRope() {
    Physics::OverlapCircle(Position(), m_radius, {"Rope"}, MaxColliders, m_colliderResults);
    for (const Ref<LevelObject>& link : LevelObjectsOf(m_colliderResults)) {
        link->GetLevelComponent<DestroyComponent>()->DestroyObject();
    }
}

void Tansy::AddBubble(const std::vector<Ref<LevelObject>>& captured) {
    const Ref<Bubble> bubble = m_sceneObjectFactory->Create(bubbleTemplate, {Position(), 0})->GetComponent<Bubble>();
    // The radius can serve as the scale because of the template's unit size: 5.5 makes a bubble
    // that reaches 5.5 units from its centre.
    bubble->GetTransform()->SetLocalScale(Vector3(m_radius));
    bubble->Setup(captured, m_explosionForce, m_explosionDuration, m_explosionDirectionAngle, m_implosionPullDuration,
                  implosionForce, m_radius, m_implosionDuration, implosionCurve, burstParticle,
                  angeredParticleScaleBoosted, m_noDamageDuration, IsAngered(), IsFlyingRight());
    m_fxManager->SpawnOptimizedFX(IsAngered() ? m_vfxTemplateAngered : m_vfxTemplate, {Position(), 0});
    m_bubbles.push_back(bubble);
    m_gameManager->AddDependency(bubble);

    const std::vector<Ref<Collider>> clouds = TryGetCloudBlockColliders();
    if (clouds.empty()) return;
    for (const Ref<LevelObject>& object : captured) {
        object->AddLevelComponent<ClearCloudComponent>();
        object->GetLevelComponent<ClearCloudComponent>()->Setup(clouds);
    }
}

// Looks through the whole level, not just the capture radius, so the list also has the clouds that
// captured blocks may meet only after the burst.
std::vector<Ref<Collider>> Tansy::TryGetCloudBlockColliders() const {
    std::vector<Ref<Collider>> colliders;
    for (const Ref<LevelObject>& object : m_gameManager->LevelObjects()) {
        if (object && object->HasLevelComponent<CloudBlockComponent>())
            colliders.push_back(object->GetLevelComponent<CollisionComponent>()->Collider2D());
    }
    return colliders;
}
