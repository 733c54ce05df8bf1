/*
 * Scores the level's objects as targets and picks the best. Choose gathers the goals that blocks
 * may be holding, drops objects that IsValidTarget refuses and weighs the worth of the rest
 * against distance. TargetsWithin uses the same validity test but gives back everything in the
 * radius, without scores. If no object is valid, the choice falls on a random survivor among the
 * ignored ones.
 */
#include "level/birds/abilities/CobbTargeting.h"

#include <algorithm>
#include <vector>

#include "core/util/collections/ListExt.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "level/characters/builders/BoxComponent.h"
#include "level/characters/frog/FrogComponent.h"
#include "level/characters/magician/MagicianPigComponent.h"
#include "level/flow/goals/DestroyToCollectComponent.h"
#include "level/flow/goals/ReleaseToCollectComponent.h"
#include "level/model/LevelObject.h"
#include "level/model/components/MarkerComponents.h"
#include "level/objects/blocks/BigBlockComponent.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/hatchlings/DropToBreakComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/HelmetPigComponent.h"

namespace {

constexpr float BigBlockWorth = 8;
constexpr float GoalWorth = 3;
constexpr float HoldingWorth = 2;
// The height at which holding a goal is worth nothing, and the distance at which no target is worth anything.
constexpr float HoldingRange = 20;
constexpr float WorthRange = 100;
// Far above the usual worths, so a marked-down target wins only if there is no other. A big block
// 10 away, outside a radius of 4, scores 8 * 0.9 - 100 = -92.8, and a plain block 2 away scores
// 0.98.
constexpr float Penalty = 100;
constexpr float RisingSpeed = 1;

// Needs a CollisionComponent and a body, so it is called after IsValidTarget, which checks for
// both.
bool IsFlyingUp(const LevelObject& object) {
    return !object.GetLevelComponent<CollisionComponent>()->HasContacts() &&
           object.GetLevelComponent<PhysicsComponent>()->Body()->Velocity().y >= RisingSpeed;
}

} // namespace

Ref<LevelObject> CobbTargeting::Choose(Vector2 centre, float radius, bool isFirstHit) const {
    // Gathered once, as the worth of every plain block is worked out from the same goals.
    const HeldGoals goals = FindHeldGoals();
    Ref<LevelObject> best;
    // Lets a target with a negative score win when there is nothing better.
    float bestScore = -Math::Infinity;
    for (const Ref<LevelObject>& object : m_objects) {
        if (!IsValidTarget(object)) continue;
        const float distance = Math::Distance(object->Position(), centre);
        float score = Worth(*object, goals) * (1 - distance / WorthRange);
        if (distance > radius || (!isFirstHit && IsFlyingUp(*object))) score -= Penalty;
        // Of equal scores, the later object in the list wins.
        if (score >= bestScore) {
            best = object;
            bestScore = score;
        }
    }
    return best ? best : RandomIgnoredSurvivor();
}

CobbTargeting::Objects CobbTargeting::TargetsWithin(Vector2 centre, float radius) const {
    Objects targets = m_objects;
    std::erase_if(targets, [&](const Ref<LevelObject>& object) {
        return !IsValidTarget(object) || Math::Distance(object->Position(), centre) > radius;
    });
    return targets;
}

// The component tests here are what lets the scoring and Cobb's punch use body, damage and
// collision without asking again.
bool CobbTargeting::IsValidTarget(const Ref<LevelObject>& object) const {
    if (!object || !object->GetSceneObject()->IsActiveInHierarchy() ||
        object->HasLevelComponent<NotTargetableComponent>() || m_ignored.Contains(object))
        return false;
    const auto physics = object->GetLevelComponent<PhysicsComponent>();
    const auto damage = object->GetLevelComponent<DamageComponent>();
    if (!physics || !physics->Body() || !damage || !object->HasLevelComponent<CollisionComponent>()) return false;
    if (!damage->IsInitialized() || damage->Indestructible() || damage->IsDestroyed()) return false;
    if (damage->NoDamageFlag() && object->HasLevelComponent<HelmetPigComponent>()) return false;
    return !m_frogs.IsOnTargets(object) && !MagicianPigComponent::IsTeleporting(*object);
}

CobbTargeting::HeldGoals CobbTargeting::FindHeldGoals() const {
    HeldGoals goals;
    for (const Ref<LevelObject>& object : m_objects) {
        const auto collision = object ? object->GetLevelComponent<CollisionComponent>() : nullptr;
        if (!collision) continue;
        // An object with both components counts only as one to drop.
        if (object->HasLevelComponent<DropToBreakComponent>()) {
            goals.toDrop.push_back(collision->Collider2D()->Bounds());
        } else if (object->HasLevelComponent<ReleaseToCollectComponent>()) {
            goals.toRelease.push_back(collision->Collider2D()->Bounds());
        }
    }
    return goals;
}

// The first match decides, so a big block that is also a goal is worth 8. An object that fits no
// case gets 0: still a possible target, but behind one of positive worth in the area.
float CobbTargeting::Worth(const LevelObject& object, const HeldGoals& goals) const {
    if (object.HasLevelComponent<BigBlockComponent>()) return BigBlockWorth;
    if (object.HasLevelComponent<DestroyToCollectComponent>() || object.HasLevelComponent<BuilderPigBoxComponent>())
        return GoalWorth;
    if (const auto frog = object.GetLevelComponent<FrogComponent>()) return frog->TrappedTarget() ? GoalWorth : 0;
    if (!object.HasLevelComponent<BlockComponent>()) return 0;
    // The sign picks the side: a goal to drop counts when it is above the block, and one to
    // release when it is below.
    return 1 + GetExtraScore(goals.toDrop, object.Position(), 1) +
           GetExtraScore(goals.toRelease, object.Position(), -1) + GetExtraScoreForChainedItem(object);
}

// Gives the best single goal and not a sum. The block's position must lie strictly between the
// goal's left and right edges. A goal whose centre is 2 above the block adds 2 * (1 - 2 / 20) =
// 1.8.
float CobbTargeting::GetExtraScore(const std::vector<Rect>& goals, Vector2 position, float yMultiplier) {
    std::optional<float> best;
    for (const Rect& goal : goals) {
        const float height = (goal.Center().y - position.y) * yMultiplier;
        if (height > 0 && position.x > goal.XMin() && position.x < goal.XMax() &&
            height - goal.Extents().y < HoldingRange) {
            best = std::max(best.value_or(-std::numeric_limits<float>::infinity()),
                            HoldingWorth * (1 - height / HoldingRange));
        }
    }
    // No goal in line adds nothing.
    return best.value_or(0);
}

float CobbTargeting::GetExtraScoreForChainedItem(const LevelObject& object) const {
    const Ref<AnchorComponent> own = object.GetLevelComponent<AnchorComponent>();
    const Ref<Chain> chain = own ? m_chains.GetChainAttachedToObject(own) : nullptr;
    if (!chain) return 0;
    // Each other anchor on the chain that holds a goal adds 2, so two of them add 4. The block's
    // own anchor is left out.
    return HoldingWorth * std::ranges::count_if(chain->Anchors(), [&own](const Ref<AnchorComponent>& anchor) {
               return anchor && anchor != own && anchor->GetComponent<ReleaseToCollectComponent>();
           });
}

// Asks only that the object still exists and is not destroyed, so the result may fail
// IsValidTarget and may lack a body. Returns null if none is left.
Ref<LevelObject> CobbTargeting::RandomIgnoredSurvivor() const {
    Objects survivors = m_ignored.Items();
    std::erase_if(survivors, [](const Ref<LevelObject>& object) {
        const auto damage = object ? object->GetLevelComponent<DamageComponent>() : nullptr;
        return !damage || damage->IsDestroyed();
    });
    return survivors.empty() ? nullptr : ListExt::GetRandomElement(survivors);
}
