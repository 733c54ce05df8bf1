/*
 * Drives a bird through a loop of punch, rebound and dive. A first hit goes to HandleHit, which
 * deals the damage, picks the next target and starts TargetingRoutine; that routine backs the bird
 * off, flies it to the target and calls HandleHit again. A landing on the ground enters the same
 * routine without a punch. The loop ends in CompleteAbility, when the punches are used up or no
 * target is left. m_firstHitPos is the centre of the search area, and m_ignoredTargets keeps lost
 * targets out of the normal search.
 */
#include "level/birds/abilities/Cobb.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/events/records/BirdEvents.h"
#include "core/util/scene/MiscUtils.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/lines/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "level/birds/abilities/CobbInfluenceVisuals.h"
#include "level/birds/abilities/CobbTargeting.h"
#include "level/birds/abilities/ContactExplosion.h"
#include "level/characters/bubblegum/BubbleGumComponent.h"
#include "level/characters/bubblegum/InBubbleComponent.h"
#include "level/characters/magician/MagicianPigComponent.h"
#include "level/flow/GameManager.h"
#include "level/model/LevelObject.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(Cobb) {
    FIELDS(bounceBackAcceleration, maxBounceBackTargetVelocity, rebounceAccelaration, maxRebounceTargetVelocity,
           rebounceDistance, bounceAngleRandom, maxBounces, maxBouncesBoosted, punchDamage, punchDamageBoosted,
           radiusEffect, zoomScaleCurve, zoomScaleValue, explosion, hitParticles, hitParticlesAngered, trail,
           trailAngered, m_influenceVisuals);
    STATE(m_hitCount);
}

namespace {

// The sine of 45 degrees.
constexpr float LeastRise = 0.707f;
constexpr float ReachSquared = 1.5f;

Ref<PhysicsBody> BodyOf(const LevelObject& object) {
    const Ref<PhysicsComponent> physics = object.GetLevelComponent<PhysicsComponent>();
    return physics ? physics->Body() : nullptr;
}

// The object must have a DamageComponent. CobbTargeting returns no target without one.
bool IsDestroyed(const LevelObject& object) {
    return object.GetLevelComponent<DamageComponent>()->IsDestroyed();
}

} // namespace

void Cobb::Setup() {
    Super::Setup();
    trail->SetEnabled(false);
    trailAngered->SetEnabled(false);
}

// Overwrites the normal values, and nothing here restores them. The higher maxBounces also moves
// the end of the turn, since CompletedTurn compares with it.
void Cobb::ActivateGrumbleMeterAbility() {
    Super::ActivateGrumbleMeterAbility();
    punchDamage = punchDamageBoosted;
    explosion->SetGrumbleBirdValues();
    maxBounces = maxBouncesBoosted;
}

void Cobb::OnDestroyBird() {
    // An empty list puts out the blocks that are still lit, as the highlight routine does not do
    // so when it ends.
    m_influenceVisuals->Highlight({});
}

void Cobb::OnHitDestroyable(LevelObject& target, Vector2 normal, float) {
    // The flag is not cleared again, so only the first contact starts the ability. Later punches
    // come from HandleReachTarget.
    if (m_performingAbility) return;
    // The marker has to exist before HandleHit, which may move it, or hide it if the ability ends
    // there.
    m_influenceVisuals->CreateTargetingVisuals(Position());
    EventManager::Send(Event_BirdHit(this));
    HandleHit(&target, normal);
    StartRoutine(InfluenceHighlightRoutine());
}

void Cobb::OnHitOther(SceneObject& other, Vector2 normal, float) {
    if (CompletedTurn() || other.Tag() != "Ground" || m_currentTarget) return;
    // Set before the search, which reads it to turn down targets far from the landing spot.
    m_hasLanded = true;
    // While this is set, further ground contacts are ignored. The target to fly to is chosen again
    // after the rebound, since m_nextTarget is still empty before the first punch.
    m_currentTarget = GetClosestDestroyable(Position());
    // The ground's normal comes from what rests on it, and so would send the bird underground.
    StartTargetingRoutine({normal.x, std::abs(normal.y)}, Position());
}

void Cobb::HandleHit(const Ref<LevelObject>& target, Vector2 normal) {
    m_performingAbility = true;
    const bool isFirstHit = !m_firstHitPos;
    if (isFirstHit) m_firstHitPos = Position();
    m_currentTarget = target;
    // The damage comes before the search, so a target that this punch destroys is not chosen
    // again. One that survives can be.
    DoDamage(*target, normal);
    ShakeCamera(*m_camShake);
    if (IsDestroyed(*target)) m_ignoredTargets.Add(target);

    if (!m_nextTarget) m_nextTarget = GetClosestDestroyable(*m_firstHitPos, isFirstHit);
    // With maxBounces at 3, the first two punches bring the count to 1 and 2 and go on. The third
    // brings it to 3 and ends the ability.
    if (!m_nextTarget || ++m_hitCount >= maxBounces) return CompleteAbility();
    // The routine gets the centre as a copy. If UpdateFirstHitPosition moves the area below, a
    // search during this flight still uses the old centre.
    StartTargetingRoutine(normal, *m_firstHitPos);
    m_influenceVisuals->MoveTo(*m_firstHitPos);
    UpdateFirstHitPosition();
}

void Cobb::DoDamage(const LevelObject& target, Vector2 normal) {
    // Done before the teleport test, so the bubble bursts even if the punch then has no effect.
    if (const Ref<BubbleGumComponent> bubble = InBubbleComponent::BubbleOf(target))
        bubble->BurstBubble(target.Position());
    if (MagicianPigComponent::IsTeleporting(target)) return;

    if (const auto damage = target.GetLevelComponent<DamageComponent>(); !damage->Indestructible()) {
        // A target without a material takes the plain damage. With a multiplier of 0.5, a punch of
        // 12 deals 6.
        const float multiplier =
            target.HasLevelComponent<MaterialComponent>() ? GetMaterialMultiplier(MaterialOf(target)) : 1;
        damage->GiveDamage(nullptr, multiplier * punchDamage, {normal, 0}, true);
        if (const auto collider = target.GetComponent<Collider>(); collider && damage->IsDestroyed())
            col->IgnoreCollision(collider);
    }
    PlayBirdAbilitySound();
    m_fxManager->SpawnOptimizedFX(IsAngered() ? hitParticlesAngered : hitParticles, {Position(), 0});
    explosion->DoExplosion(Position(), *this);
}

// The area moves to a next target that lies outside it.
void Cobb::UpdateFirstHitPosition() {
    const Ref<Collider> collider = m_nextTarget->GetLevelComponent<CollisionComponent>()->Collider2D();
    // Measured to the collider and not to the object's position. With a radius of 4, a large block
    // whose edge is 3.5 away leaves the area in place, even if its middle is 6 away.
    if (MiscUtils::DistanceFrom(*collider, *m_firstHitPos) <= radiusEffect) return;
    m_influenceVisuals->HideTargetingVisuals();
    m_firstHitPos = m_nextTarget->Position();
}

// May run inside the bounce routine that it stops, so the callers return straight after it.
void Cobb::CompleteAbility() {
    m_bounceRoutine.Stop();
    PlayImpactAnimation();
    m_influenceVisuals->HideTargetingVisuals();
    DestroyBird();
}

Ref<LevelObject> Cobb::GetClosestDestroyable(Vector2 hitPosition, bool isFirstHit) const {
    const CobbTargeting targeting(m_gameManager->LevelObjects(), m_ignoredTargets, *m_frogManager, *m_chainManager);
    // Landed on the ground before any punch, it goes only for what lies around the spot: a shot into the ground
    // stays a miss.
    if (m_hasLanded && !m_firstHitPos && targeting.TargetsWithin(hitPosition, radiusEffect).empty()) return nullptr;
    return targeting.Choose(hitPosition, radiusEffect, isFirstHit);
}

// Works on the member itself, so a replacement stays in place for the caller. On false the ability
// has already been completed, and the caller must stop.
bool Cobb::KeepTarget(Ref<LevelObject>& target, Vector2 hitPosition) {
    if (target && (IsDestroyed(*target) || !BodyOf(*target))) m_ignoredTargets.Add(std::exchange(target, nullptr));
    if (!target) target = GetClosestDestroyable(hitPosition);
    // Tested again because the search can fall back on an ignored object, and such an object may
    // have no body.
    if (target && BodyOf(*target)) return true;
    CompleteAbility();
    return false;
}

void Cobb::StartTargetingRoutine(Vector2 normal, Vector2 hitPosition) {
    // Two routines at once would both set the bird's velocity.
    m_bounceRoutine.Stop();
    m_bounceRoutine = StartRoutine(TargetingRoutine(normal, hitPosition));
}

Routine Cobb::TargetingRoutine(Vector2 normal, Vector2 hitPosition) {
    co_await FixedStep();
    co_await HandleRebouncing(normal);
    // The target was chosen at the punch and may have been destroyed during the rebound.
    if (!KeepTarget(m_nextTarget, hitPosition)) co_return;
    // Leaves m_nextTarget empty, so that the next HandleHit searches afresh.
    m_currentTarget = std::exchange(m_nextTarget, nullptr);
    co_await FixedStep();
    co_await HandleReachTarget(hitPosition);
}

Routine Cobb::HandleRebouncing(Vector2 normal) {
    // Nothing here turns it on again: from now on the bird passes through things, and a punch
    // depends on distance alone.
    col->SetEnabled(false);
    const Vector2 start = Position();
    m_birdStartScale = GetTransform()->LocalScale().x;
    // Lifts the direction to a clear rise, except for a normal that points steeply down, as after
    // a hit from below. A wall's (1, 0) becomes (1, 0.707), or about (0.82, 0.58) once normalized.
    if (normal.y > -LeastRise) normal.y = std::max(normal.y, LeastRise);
    const Vector2 velocity = Math::Normalized(normal) * std::min(bounceBackAcceleration, maxBounceBackTargetVelocity);

    for (float progress = 0; progress < 1;) {
        co_await FixedStep();
        rb->SetVelocity(velocity);
        // Progress goes by the square: with a distance of 4, the bird is at 0.25 after 2 units.
        progress = Math::LengthSquared(Position() - start) / (rebounceDistance * rebounceDistance);
        Zoom(m_birdStartScale, zoomScaleValue, progress);
    }
}

Routine Cobb::HandleReachTarget(Vector2 hitPosition) {
    trail->SetEnabled(!IsAngered());
    trailAngered->SetEnabled(IsAngered());
    std::optional<float> firstDistanceSquared;

    while (true) {
        // Checked at each step, as the target can be destroyed in flight. A replacement is then
        // chased from where the bird is.
        if (!KeepTarget(m_currentTarget, hitPosition)) co_return;
        const Vector2 offset = BodyOf(*m_currentTarget)->Position() - Position();
        const float distanceSquared = Math::LengthSquared(offset);
        if (distanceSquared < ReachSquared) break;
        // Taken after the reach test, so the division below is by at least 1.5.
        if (!firstDistanceSquared) firstDistanceSquared = distanceSquared;

        RotateTowardsDirection(IsFlyingRight() ? offset : -offset);
        // From a squared distance of 16 down to 4, progress is 0.75. A replacement farther away
        // than the first target makes it negative, which Zoom clamps to 0.
        Zoom(zoomScaleValue, m_birdStartScale, 1 - distanceSquared / *firstDistanceSquared);
        co_await FixedStep();
        rb->SetVelocity(Math::Normalized(offset) * std::min(rebounceAccelaration, maxRebounceTargetVelocity));
    }

    // The dive ends short of full progress, so the scale is set exactly. The next rebound takes
    // the scale it finds as its start.
    GetTransform()->SetLocalScale(Vector3(m_birdStartScale));
    // HandleHit can stop this routine and start the next one, so it has to be the last call.
    HandleHit(m_currentTarget, CalculateNormal());
}

// With its collider off it touches nothing, so a punch has no normal of its own.
Vector2 Cobb::CalculateNormal() const {
    // At the default limit of 50 degrees the upward part is about 0.64, which HandleRebouncing
    // raises to 0.707.
    return Math::Rotate(VectorUp, Random::Range(-bounceAngleRandom, bounceAngleRandom));
}

void Cobb::Zoom(float from, float to, float progress) {
    GetTransform()->SetLocalScale(Vector3(Math::Lerp(from, to, zoomScaleCurve.Evaluate(Math::Clamp01(progress)))));
}

Routine Cobb::InfluenceHighlightRoutine() {
    while (!CompletedTurn()) {
        const CobbTargeting targeting(m_gameManager->LevelObjects(), m_ignoredTargets, *m_frogManager, *m_chainManager);
        const std::optional<Vector2> centre = m_influenceVisuals->Centre();
        // Without a marker the list is empty, which clears the highlights.
        m_influenceVisuals->Highlight(centre ? targeting.TargetsWithin(*centre, radiusEffect)
                                             : std::vector<Ref<LevelObject>>());
        co_await NextFrame();
    }
}
