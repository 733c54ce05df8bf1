/*
 * Grows a flower that pushes level objects up, lets it stand for a while, shrinks it and destroys
 * it. StartGrow() sets the target height and starts Live(), which runs these phases and poses stem
 * and head. While Live() has m_growing set, FixedTick() shoves whatever overlaps the stem and
 * passes a weaker push on to the structure around it. That structure is searched for once per body
 * and remembered, so later steps work with the same members even after joints between them have
 * gone.
 */
#include "level/hud/boosters/flowers/FlowerComponent.h"

#include "level/characters/firefly/FireflyMotherComponent.h"
#include "level/hud/boosters/Loosening.h"
#include "level/hud/boosters/flowers/ContactChainSearch.h"
#include "level/hud/boosters/flowers/FlowerPushController.h"
#include "level/hud/boosters/flowers/FlowerSproutBoosterConfig.h"
#include "level/model/LevelObject.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/physics/PhysicsComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <utility>

DESCRIBE(FlowerComponent) {
    FIELDS(m_flowerSpriteRenderer, m_stemSpriteRenderer, m_pivot, m_flowerLeaves, m_startFlowerScale, m_endFlowerScale);
    INJECTS(m_contactChainSearch, m_jointManager, m_flowerPushController, m_destroyComponent);
}

namespace {

constexpr float LeafSeconds = 0.5f;
// The pushed area reaches this far to each side of the stem, and above it.
constexpr float PushReach = 0.75f;
constexpr float PushHeadroom = 0.25f;
// A limit on colliders, not on objects.
constexpr int MostPushed = 10;

} // namespace

void FlowerComponent::StartGrow(const FlowerSproutBoosterConfig& config) {
    // Kept as a bare pointer and read until the flower shrinks, so the configuration must outlive
    // it.
    m_config = &config;
    // A scale, not a length: a height of 6 with a stem sprite 2 high gives 3.
    m_stemHeight = Random::Range(config.m_height.x, config.m_height.y) / m_stemSpriteRenderer->Size().y;
    GetSceneObject()->SetActive(true);
    Live().Start(this);
}

Routine FlowerComponent::Live() {
    m_growing = true;
    ScaleLeaves(1);
    const float headGrowth = m_endFlowerScale - m_startFlowerScale;
    // Stem and head grow at the same rate, and each stops at its own limit. With a stem of 3, a
    // head going from 0.5 to 1.5 and a speed of 2, the value runs to 3 in 1.5 seconds; the head is
    // full once it passes 1.
    const float growth = std::max(m_stemHeight, headGrowth);
    Pose(0, m_startFlowerScale);
    co_await Tween::Value(this, 0, growth, growth / m_config->m_speedUp, [=, this](float grown) {
        Pose(std::min(grown, m_stemHeight), m_startFlowerScale + std::min(grown, headGrowth));
    });
    // From here on the flower stands without shoving; FixedTick() returns early.
    m_growing = false;

    co_await Seconds(m_config->m_stayDuration +
                     Random::Range(m_config->m_delayBetweenDown.x, m_config->m_delayBetweenDown.y));
    ScaleLeaves(0);
    // On the way down both shrink in proportion, unlike on the way up: with half left, a stem of 3
    // is at 1.5 and a head that grew from 0.5 to 1.5 is at 1.
    co_await Tween::Value(this, 1, 0, m_stemHeight / m_config->m_speedDown,
                          [=, this](float left) { Pose(m_stemHeight * left, m_startFlowerScale + headGrowth * left); });
    m_destroyComponent->DestroyObject();
}

void FlowerComponent::Pose(float stemScale, float flowerScale) {
    m_stemScale = stemScale;
    m_stemSpriteRenderer->GetTransform()->SetLocalScale({1, stemScale, 1});
    // Comes after the stem is scaled, because the pivot moves with the stem. The head has a scale
    // of its own, so the stretching of the stem does not distort it.
    m_flowerSpriteRenderer->GetTransform()->SetPosition(m_pivot->Position());
    m_flowerSpriteRenderer->GetTransform()->SetLocalScale(Vector3(flowerScale));
}

void FlowerComponent::ScaleLeaves(float scale) {
    for (const Ref<SceneObject>& leaf : m_flowerLeaves) {
        // Not awaited: the leaves change size while Live() goes on.
        Tween::Scale(leaf, scale, LeafSeconds);
    }
}

void FlowerComponent::FixedTick() {
    if (!m_growing) return;
    const Transform& stem = *m_stemSpriteRenderer->GetTransform();
    // Given in the stem's own space, so the area grows with it and the headroom is stretched as
    // well. With the pivot at 2 and a stem scale of 3, the top lies (2 + 0.25) * 3 = 6.75 above
    // the foot.
    const Vector2 top = stem.TransformPoint({-PushReach, m_pivot->LocalPosition().y + PushHeadroom, 0});
    const Vector2 foot = stem.TransformPoint({PushReach, 0, 0});
    const LayerMask pushable{"Block", "AdditionalBlock", "Builder", "Reflector", "Chain", "Rope"};
    // Gathered in full before anything is shoved, since AddPushToStructure() must know everything
    // that is touched.
    Structure overlapping;
    for (const Ref<Collider>& collider : Physics::OverlapArea(top, foot, pushable, MostPushed)) {
        if (const auto object = collider->GetComponent<LevelObject>()) overlapping.push_back(object);
    }

    // Points along the flower's up direction. The curve is read at the share of the stem that has
    // grown: 1.5 of 3 reads it at 0.5.
    const Vector2 velocity =
        GetTransform()->Up() * m_config->m_pushCurve.Evaluate(m_stemScale / m_stemHeight) * m_config->m_pushForce;
    for (const Ref<LevelObject>& object : overlapping) {
        if (const auto physics = object->GetLevelComponent<PhysicsComponent>())
            Shove(*object, *physics, velocity, overlapping);
    }
}

void FlowerComponent::Shove(const LevelObject& object, const PhysicsComponent& physics, Vector2 velocity,
                            const Structure& overlapping) {
    // Must come before RemoveJoint(): the search follows joints, and would miss what hung on one
    // that is already gone.
    PushTargetStatus& status = StatusOf(physics.Body());
    // The exchange sets the flag and returns its old value, so the structure is freed on the first
    // shove of this body alone, before any push reaches it.
    if (!std::exchange(status.removedImmovables, true)) {
        for (const Ref<LevelObject>& member : status.connectedStructure) {
            if (member) Loosening::SetFree(*member);
        }
    }
    AddPushToStructure(status.connectedStructure, velocity, overlapping);
    FlowerPushController::SpeedUp(*physics.Body(), velocity);
    RemoveJoint(physics);
    Loosening::Unstick(object);
}

// The rest of a shoved body's structure is pushed the less, the farther it is from the flower. What the flower touches
// is shoved itself.
void FlowerComponent::AddPushToStructure(const Structure& structure, Vector2 velocity, const Structure& overlapping) {
    for (const Ref<LevelObject>& member : structure) {
        // The list is remembered between steps, so a member may have become null since.
        if (!member || std::ranges::count(overlapping, member) > 0) continue;
        // At a quarter of MAX_EFFECT_HEIGHT the nearness is 0.75; from the full distance on it is
        // 0, and the falloff curve decides what push is left.
        const float nearness =
            Math::Clamp01(1 - Math::Distance(GetTransform()->Position2D(), member->Position()) / MAX_EFFECT_HEIGHT);
        m_flowerPushController->SetTarget(member->GetLevelComponent<PhysicsComponent>()->Body(),
                                          velocity * m_config->m_falloffCurve.Evaluate(nearness));
    }
}

FlowerComponent::PushTargetStatus& FlowerComponent::StatusOf(const Ref<PhysicsBody>& body) {
    if (PushTargetStatus* known = m_connectedStructures.Find(body)) return *known;
    // The entry is made even if no member qualifies, so the body is not searched again.
    PushTargetStatus& status = m_connectedStructures[body];
    for (const Ref<Collider>& collider : m_contactChainSearch->Search(*body)) {
        const Ref<LevelObject> member = collider->GetComponent<LevelObject>();
        // These are left out of the pushes only. The search has already passed through them, so
        // what lies behind them can still be a member.
        if (!member || !member->HasLevelComponent<PhysicsComponent>() || Loosening::IsIndestructible(*member)) continue;
        if (member->HasLevelComponent<CloudBlockComponent>() || member->HasLevelComponent<FireflyMotherComponent>())
            continue;
        status.connectedStructure.push_back(member);
    }
    return status;
}

// Does not depend on m_growing, so a touch also frees an object while the flower stands or
// shrinks. There is no push here and no unsticking.
void FlowerComponent::OnTriggerCollision(SceneObject* other) {
    const Ref<LevelObject> object = other->GetComponentInParent<LevelObject>();
    const auto physics = object ? object->GetLevelComponent<PhysicsComponent>() : nullptr;
    if (!physics) return;
    Loosening::SetFree(*object);
    RemoveJoint(*physics);
}

void FlowerComponent::RemoveJoint(const PhysicsComponent& physics) {
    // Takes off at most one joint per call. An object with several can lose another when it is
    // shoved again in a later step.
    if (const auto joint = m_jointManager->GetJointAttachedToObject(&physics)) joint->RemoveJoint();
}

void FlowerComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}
