/*
 * Turns one point of impact into damage and then a push for the objects around it, and reports
 * which it reached and which it hurt. One overlap query finds the colliders, and a test against
 * static ground sifts them before both effects are worked out from the same distance and
 * direction. The query lists are members that each call fills again, while the result is a value
 * of its own.
 */
#include "level/birds/abilities/ContactExplosion.h"

#include <algorithm>

#include "core/util/rules/GameUtils.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "level/birds/Bird.h"
#include "level/model/LevelObject.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/ExplosionRules.h"

DESCRIBE(ContactExplosion) {
    FIELDS(force, forceRadius, forceCurve, damage, damageRadius, damageCurve, particleScale, forceBoosted,
           damageRadiusBoosted, forceRadiusBoosted, particleScaleBoosted);
}

namespace {

constexpr int MaxColliders = 200;
// Keeps the division that gives the direction from dividing by zero when the nearest point is the
// blast's own centre; the direction is then the zero vector.
constexpr float LeastDistance = 0.001f;

bool IsDestroyed(const LevelObject& object) {
    const Ref<DamageComponent> damage = object.GetLevelComponent<DamageComponent>();
    return damage && damage->IsDestroyed();
}

} // namespace

ContactExplosion::Result ContactExplosion::DoExplosion(Vector2 position, const Bird& bird) {
    // The wider radius serves both effects in one query: with a force radius of 3 and a damage
    // radius of 2, objects out to 3 are gathered.
    Physics::OverlapCircle(position, std::max(forceRadius, damageRadius),
                           {"Block", "AdditionalBlock", "Ground", "Rope"}, MaxColliders, m_colliderResults);
    const bool groundIsNear = GameUtils::ContainsStaticGround(m_colliderResults);
    Result result;
    for (const Ref<Collider>& collider : m_colliderResults) {
        const Ref<LevelObject> object = collider ? collider->GetComponent<LevelObject>() : nullptr;
        if (!object || IsDestroyed(*object) ||
            (groundIsNear && GameUtils::IsBehindStaticGround(object, position, m_raycastIsBehindResults)))
            continue;
        result.reached.push_back(object);

        const Vector2 point = collider->ClosestPoint(position);
        const float distance = std::max(Math::Distance(point, position), LeastDistance);
        const Vector2 direction = (point - position) / distance;
        const float multiplier = bird.GetMaterialMultiplier(Bird::MaterialOf(*object));
        if (GameUtils::ExplosionDamage(nullptr, direction, object, multiplier, distance, damage, damageRadius,
                                       damageCurve))
            result.damaged.push_back(object);
        // Asked again because the damage just dealt may have destroyed it, and then nothing is
        // left to push.
        if (!IsDestroyed(*object))
            GameUtils::ExplosionForce(point, direction, object, distance, force, forceRadius, forceCurve);
    }
    return result;
}

void ContactExplosion::SetGrumbleBirdValues() {
    damageRadius = damageRadiusBoosted;
    force = forceBoosted;
    forceRadius = forceRadiusBoosted;
    particleScale = particleScaleBoosted;
}
