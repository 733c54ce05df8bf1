/*
 * Works out what a blast does to a single target: damage, push and whether ground shelters it. The
 * caller measures distance and direction, and damage and push each scale their strength by a curve
 * read at distance over radius. The shelter test stands apart from both and must be asked before
 * them, as they don't ask it themselves.
 */
#include "level/objects/destruction/ExplosionRules.h"

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "level/model/LevelObject.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/smoke/SmokeCloudComponent.h"
#include "level/objects/sticky/StickyComponent.h"

bool GameUtils::ExplosionDamage(LevelObject* damageGiver, Vector2 direction, LevelObject* target,
                                float damageMultiplier, float distance, float damage, float damageRadius,
                                const Curve& damageCurve) {
    const auto targetDamage = target->GetLevelComponent<DamageComponent>();
    if (!targetDamage) {
        // Smoke is handled here because it is looked for only on a target that has no
        // DamageComponent. Removing it still returns false, since no damage was given.
        if (const auto smoke = target->GetLevelComponent<SmokeCloudComponent>()) {
            smoke->Remove();
        }
        return false;
    }
    // Leaves before anything is changed, so an indestructible target keeps its hinge and its
    // stickiness.
    if (targetDamage->IsDestroyed() || targetDamage->Indestructible()) {
        return false;
    }
    if (const auto physics = target->GetLevelComponent<PhysicsComponent>(); physics && physics->IsHinged()) {
        physics->SetImmovable(false, true);
    }
    if (const auto sticky = target->GetLevelComponent<StickyComponent>()) {
        sticky->RemoveStickyState(target->GetSceneObject());
    }
    // With distance 1, radius 4, damage 100 and factor 0.5, the curve is read at 0.25; if it gives
    // 0.8 there, the amount is 40. Beyond the radius the clamp holds the reading at 1, so the
    // curve must end at 0 if nothing is to be dealt there.
    const float amount = damageCurve.Evaluate(Math::Clamp01(distance / damageRadius)) * damage * damageMultiplier;
    targetDamage->GiveDamage(damageGiver, amount, {-direction, 0});
    return true;
}

void GameUtils::ExplosionForce(Vector2 point, Vector2 direction, LevelObject* target, float distance, float force,
                               float forceRadius, const Curve& forceCurve) {
    if (const auto physics = target->GetLevelComponent<PhysicsComponent>()) {
        const float strength = forceCurve.Evaluate(Math::Clamp01(distance / forceRadius)) * force;
        // The impulse acts at the nearest point and not at the body's centre, so it can turn the
        // target as well as move it.
        physics->Body()->AddImpulse(direction * strength, point);
    }
}

bool GameUtils::IsBehindStaticGround(const LevelObject* target, Vector2 position, Physics::HitList& raycastResults) {
    static const LayerMask Ground{"Ground"};
    const auto collision = target->GetLevelComponent<CollisionComponent>();
    // Without a collider to take bounds from, the target counts as being in the open.
    if (!collision) {
        return false;
    }
    const auto isHidden = [position, &raycastResults](Vector2 corner) {
        // The ray ends at the corner, so ground beyond it hides nothing. A single hit settles the
        // question, hence the limit of 1.
        Physics::RaycastAll(position, corner - position, Math::Distance(corner, position), Ground, 1, raycastResults);
        return !raycastResults.empty();
    };
    const Rect bounds = collision->Collider2D()->Bounds();
    return isHidden(bounds.Max()) && isHidden(bounds.Min());
}
