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
    FIELDS(bubbleTemplate, m_vfxTemplate, m_vfxTemplateAngered, m_bubbleTuning, bubbleEffectRadiusBoosted);
}

namespace {

constexpr int MaxColliders = 100;
constexpr int MaxClouds = 10;

} // namespace

bool Tansy::CompletedTurn() const {
    return HasCollided() && AddBubblesExploded();
}

bool Tansy::AddBubblesExploded() const {
    return !m_bubble || m_bubble->Exploded();
}

void Tansy::ActivateGrumbleMeterAbility() {
    Super::ActivateGrumbleMeterAbility();
    m_bubbleTuning.m_radius = bubbleEffectRadiusBoosted;
}

void Tansy::HandleBubbleCreation() {
    m_performingAbility = true;
    if (m_bubble.IsSet()) return;
    rb->SetType(BodyType::Static);

    std::vector<Ref<LevelObject>> captured;
    for (const Ref<LevelObject>& object : LevelObjectsOf(
             Physics::OverlapCircle(Position(), m_bubbleTuning.m_radius, {"Block", "AdditionalBlock"}, MaxColliders))) {
        if (Capture(*object)) captured.push_back(object);
    }
    HandleRope();
    TellAffected(captured);
    HandleCloudElements(Physics::OverlapCircle(Position(), m_bubbleTuning.m_radius, CloudLayers(), MaxClouds));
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
    if (const auto joint = object.GetLevelComponent<JointComponent>()) {
        joint->RemoveJoint();
        return false;
    }

    const auto damage = object.GetLevelComponent<DamageComponent>();
    const auto physics = object.GetLevelComponent<PhysicsComponent>();
    if (!damage || !physics || (physics->IsHinged() && damage->Indestructible())) return false;
    if (const Ref<JointComponent> joint = m_jointManager->GetJointAttachedToObject(physics.Get())) joint->RemoveJoint();
    return true;
}

void Tansy::HandleRope() const {
    for (const Ref<LevelObject>& link :
         LevelObjectsOf(Physics::OverlapCircle(Position(), m_bubbleTuning.m_radius, {"Rope"}, MaxColliders))) {
        link->GetLevelComponent<DestroyComponent>()->DestroyObject();
    }
}

void Tansy::AddBubble(const std::vector<Ref<LevelObject>>& captured) {
    m_bubble = m_sceneObjectFactory->Create(bubbleTemplate, {Position(), 0})->GetComponent<Bubble>();
    m_bubble->GetTransform()->SetLocalScale(Vector3(m_bubbleTuning.m_radius));
    m_bubble->Setup(captured, m_bubbleTuning, IsAngered(), IsFlyingRight());
    m_fxManager->SpawnOptimizedFX(IsAngered() ? m_vfxTemplateAngered : m_vfxTemplate, {Position(), 0});
    m_gameManager->AddDependency(m_bubble);

    const std::vector<Ref<Collider>> clouds = TryGetCloudBlockColliders();
    if (clouds.empty()) return;
    for (const Ref<LevelObject>& object : captured) {
        object->AddLevelComponent<ClearCloudComponent>();
        object->GetLevelComponent<ClearCloudComponent>()->Setup(clouds);
    }
}

std::vector<Ref<Collider>> Tansy::TryGetCloudBlockColliders() const {
    std::vector<Ref<Collider>> colliders;
    for (const Ref<LevelObject>& object : m_gameManager->LevelObjects()) {
        if (object && object->HasLevelComponent<CloudBlockComponent>())
            colliders.push_back(object->GetLevelComponent<CollisionComponent>()->Collider2D());
    }
    return colliders;
}
