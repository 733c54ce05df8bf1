/*
 * Turns an object's death into a blast: OnDestroyed sets it off at the object's position, and
 * OnKilled then sends the event for its removal. DoExplosion gathers the colliders in reach and
 * hands them one by one to Blast. Blast drops exempt and sheltered targets, then deals damage and
 * pushes what is left standing.
 */
#include "level/objects/destruction/ExplosionComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/rules/GameUtils.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/characters/frog/FrogManager.h"
#include "level/model/LevelObject.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/ExplosionRules.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/presentation/effects/FXManager.h"

#include <algorithm>

namespace {

constexpr int MaxTargets = 100;
constexpr float LeastDistance = 0.001f;

} // namespace

DESCRIBE(ExplosionComponent) {
    FIELDS(force, forceRadius, forceCurve, damage, damageRadius, damageCurve, particle, glassMultiplier, woodMultiplier,
           metalMultiplier, jellyMultiplier);
    INJECTS(m_fxManager, m_frogManager, m_chainManager);
}

void ExplosionComponent::OnDestroyed() {
    DoExplosion(GetTransform()->Position2D());
}

void ExplosionComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

float ExplosionComponent::GetMaterial(BlockMaterial material) const {
    switch (material) {
        case BlockMaterial::Wood: return woodMultiplier;
        case BlockMaterial::Glass: return glassMultiplier;
        case BlockMaterial::Jelly: return jellyMultiplier;
        case BlockMaterial::Indestructible: return 1;
        default: return metalMultiplier;
    }
}

void ExplosionComponent::DoExplosion(Vector2 position) {
    static const LayerMask Reached{"Block", "AdditionalBlock", "Ground", "Rope", "OnlyBlockCollision", "SmokeCloud"};
    m_fxManager->SpawnOptimizedFX(particle, {position, 0});
    // One search serves both effects, so it takes the larger radius. With forceRadius 3 and
    // damageRadius 2, a target at 2.5 is found: its push is read at about 0.83 on the curve, its
    // damage at the curve's end, since 1.25 is clamped to 1.
    Physics::OverlapCircle(position, std::max(forceRadius, damageRadius), Reached, MaxTargets, m_colliderResults);
    // Asked once per blast, so that the rays for shelter are cast only when ground is among the
    // colliders found.
    const bool groundIsNear = GameUtils::ContainsStaticGround(m_colliderResults);
    for (const Ref<Collider>& collider : m_colliderResults) {
        if (collider) {
            Blast(*collider, position, groundIsNear);
        }
    }
}

void ExplosionComponent::Blast(const Collider& collider, Vector2 position, bool groundIsNear) {
    const auto target = collider.GetComponent<LevelObject>();
    if (!target || target == GetLevelObject()) {
        return;
    }
    const auto targetDamage = target->GetLevelComponent<DamageComponent>();
    // Asked both before and after the damage. A target without a DamageComponent never counts as
    // destroyed, so it can still be pushed.
    const auto isDestroyed = [&targetDamage] { return targetDamage && targetDamage->IsDestroyed(); };
    // Comes before the tests for frog targets and shelter, so a cloud is cleared even behind
    // ground. One that holds a locked chain is not cleared and goes on as an ordinary target.
    if (isDestroyed() || CloudBlockComponent::TryClear(*target, *m_chainManager)) {
        return;
    }
    if (m_frogManager->IsOnTargets(target) ||
        (groundIsNear && GameUtils::IsBehindStaticGround(target, position, m_raycastIsBehindResults))) {
        return;
    }
    const Vector2 nearest = collider.ClosestPoint(position);
    // Keeps the division below from dividing by 0 when the nearest point is the centre itself. The
    // direction is then (0, 0), so such a target takes damage but gets no push.
    const float distance = std::max(Math::Distance(nearest, position), LeastDistance);
    const Vector2 direction = (nearest - position) / distance;
    const auto material = target->GetLevelComponent<MaterialComponent>();
    // A target without a material takes the metal factor, as does a material that GetMaterial
    // doesn't list.
    const float factor = material ? GetMaterial(material->BlockMaterial()) : metalMultiplier;
    GameUtils::ExplosionDamage(GetLevelObject(), direction, target, factor, distance, damage, damageRadius,
                               damageCurve);
    // The damage may have finished the target off, so it is checked again before the push.
    if (target && !isDestroyed()) {
        GameUtils::ExplosionForce(nearest, direction, target, distance, force, forceRadius, forceCurve);
    }
}
