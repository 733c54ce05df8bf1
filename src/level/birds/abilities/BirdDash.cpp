/*
 * Runs the dash that follows a bird's first contact. HandleCollision fixes the direction and
 * starts FreezeTime, which holds the body still until the animation sets m_animationTrigger and
 * then runs AreaPunchRoutine. That routine launches the visible body and, apart from it, moves a
 * point along the beam one fixed step at a time, with Sweep pushing and damaging what lies in
 * between. The Beam that it owns remembers what was already hit, so overlapping sweeps do not
 * strike twice. The bird destroys itself when the point has arrived.
 */
#include "level/birds/abilities/BirdDash.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/events/records/BirdEvents.h"
#include "core/util/rules/GameUtils.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/lines/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "level/birds/abilities/ContactExplosion.h"
#include "level/model/LevelObject.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/ExplosionRules.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/sticky/StickyComponent.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(BirdDash) {
    FIELDS(punchAngle, boostSpeed, punchedBlockForce, explosion, hitParticle, playHitParticles, trail,
           areaPunchDistance, areaPunchWidth, areaPunchWidthForce, areaPunchDamage, clampPunchedVelocity,
           temporaryCCDDuration, areaPunchForceDownToSideRatio, materialForceMultipliers, boostSpeedBoosted,
           punchedBlockForceBoosted, areaPunchDistanceBoosted, areaPunchWidthBoosted, areaPunchWidthForceBoosted,
           areaPunchDamageBoosted, animator, m_landingDust);
    STATE(m_specialActivated, m_animationTrigger, m_finalBoostSpeed);
    METHODS(AnimationTrigger, TriggerAbility);
}

DESCRIBE(Flick) {}

DESCRIBE(Quist) {}

namespace {

constexpr double TurnTimeAfterContact = 2;
constexpr float DashMassFactor = 3;
constexpr float FirstSweepLength = 0.1f;
constexpr float ArrivalDistance = 0.01f;
constexpr int MaxColliders = 50;

// Cloud layers are not among these; Sweep looks them up separately for HandleCloudElements.
LayerMask SweptLayers() {
    return {"Block", "AdditionalBlock", "Ground", "Rope", "OnlyBirdCollision"};
}

} // namespace

void BirdDash::Setup() {
    Super::Setup();
    m_finalBoostSpeed = boostSpeed;
    trail->SetEmitting(false);
}

void BirdDash::Release(const FlightPath& flightPath, float simulatedDuration) {
    Super::Release(flightPath, simulatedDuration);
    m_specialActivated = false;
}

// Overwrites the working values, which the aim line reads as well. It has to come after Setup,
// which puts m_finalBoostSpeed back to the plain speed.
void BirdDash::ActivateGrumbleMeterAbility() {
    Super::ActivateGrumbleMeterAbility();
    explosion->SetGrumbleBirdValues();
    m_finalBoostSpeed = boostSpeedBoosted;
    punchedBlockForce = punchedBlockForceBoosted;
    areaPunchDistance = areaPunchDistanceBoosted;
    areaPunchWidth = areaPunchWidthBoosted;
    areaPunchWidthForce = areaPunchWidthForceBoosted;
    areaPunchDamage = areaPunchDamageBoosted;
}

// False until the first contact, then true once more than 2 seconds have passed since the latest
// one, whether or not the dash has ended.
bool BirdDash::CompletedTurn() const {
    return m_lastCollided && Time::Now() - *m_lastCollided > TurnTimeAfterContact;
}

// A beam that ends in the ground is shown as far as the ground, where the bird lands and what lies beyond is sheltered.
std::optional<Bird::Reach> BirdDash::AbilityReach(Vector2 touch, bool flyingRight) const {
    const Vector2 direction = Math::Direction(PunchAngle(flyingRight));
    const std::optional<CastHit> ground = GroundTheBeamEndsIn(touch, direction);
    const float length = ground ? ground->distance : areaPunchDistance;
    return Reach{touch, touch + direction * length, areaPunchWidth};
}

std::optional<CastHit> BirdDash::GroundTheBeamEndsIn(Vector2 start, Vector2 direction) const {
    // Looks one bird radius past the beam's end, so ground that the body would touch there counts
    // too. A beam of 12 and a radius of 0.5 test the point 12.5 away.
    const float reach = areaPunchDistance + BirdHitTestRadius();
    const Vector2 end = start + direction * reach;
    const auto hits = Physics::RaycastAll(start, direction, reach, {"Ground"});
    // Ground that the ray enters and leaves again does not contain the end point, so it is passed
    // over.
    const auto ground = std::ranges::find_if(hits, [end](const CastHit& hit) { return hit.collider->Contains(end); });
    return ground == hits.end() ? std::nullopt : std::optional(*ground);
}

void BirdDash::HandleCollision() {
    m_lastCollided = Time::Now();
    if (!m_specialActivated) ActiveFreezeTime();
}

void BirdDash::ActiveFreezeTime() {
    m_specialActivated = true;
    // BirdController::IsBirdDone counts a bird at work as done, so its short wait can begin while
    // the dash is still running.
    m_performingAbility = true;
    // Fixed before the wind-up, so the whole dash keeps to one direction.
    m_punchDirection = Math::Direction(CalculatedPunchAngle());
    StartRoutine(FreezeTime());
}

Routine BirdDash::FreezeTime() {
    // Without this the body could drift away during the wind-up, and the beam starts from wherever
    // it stands afterwards.
    rb->SetType(BodyType::Static);
    animator->SetTrigger(IsFlyingRight() ? Special : SpecialMirrored);
    PlayBirdAbilitySound(true);
    co_await Until([this] { return m_animationTrigger; });
    EventManager::Send(Event_BirdHit(this));
    co_await AreaPunchRoutine();
}

Routine BirdDash::AreaPunchRoutine() {
    Beam beam{Position(), Position() + m_punchDirection * areaPunchDistance};
    if (playHitParticles && IsAngered()) m_fxManager->SpawnFX(hitParticle, {beam.start, 0}, CalculatedPunchAngle());
    explosion->DoExplosion(beam.start, *this);
    PlayBirdAbilitySound();
    LaunchBody();
    // Runs beside the sweep, which goes on to the beam's end even after the body has landed.
    StartRoutine(StopAtGround(beam.start));
    ShakeCamera(*m_camShake);

    // Decided once for the whole beam, so every push of this dash follows the same speed limit.
    beam.pushingInGround = !GetCollisions(beam.start, beam.end, {"Ground"}).empty();
    Vector2 point = beam.start;
    // A short first sweep for what lies at the point of contact. The point itself does not
    // advance, so the loop starts from the beam's start and leaves no gap.
    Sweep(beam, point + m_punchDirection * FirstSweepLength, point);
    co_await FixedStep();
    while (Math::Distance(point, beam.end) >= ArrivalDistance) {
        // At a speed of 25 and a fixed step of 0.02 seconds the point moves 0.5 each time.
        // MoveTowards does not overshoot, so the last step lands on the end and the loop stops.
        const Vector2 from =
            std::exchange(point, Math::MoveTowards(point, beam.end, Time::FixedDelta() * m_finalBoostSpeed));
        Sweep(beam, from, point);
        co_await FixedStep();
    }

    // A last pass over the whole beam damages what slid in behind the point. It pushes nothing,
    // and beam.damaged keeps out what was already hurt.
    for (const Ref<LevelObject>& object : Unsheltered(GetCollisions(beam.start, beam.end, SweptLayers()), beam.start)) {
        HandleDamage(beam, object, beam.end);
    }
    GetSceneObject()->SetLayer("Bird");
    DestroyBird();
}

// The body is only for show: the sweep does not follow it.
void BirdDash::LaunchBody() {
    // The wind-up left the body static, and a static body would not move with the velocity set
    // below.
    rb->SetType(BodyType::Dynamic);
    rb->SetGravityScale(1);
    rb->SetMass(DashMassFactor * OriginalMass());
    GetSceneObject()->SetLayer("BirdAbility");
    rb->SetVelocity(m_finalBoostSpeed * m_punchDirection);
    trail->SetEmitting(true);
}

// The body passes a ledge that the beam comes out of again, but lands on ground that the beam ends in.
Routine BirdDash::StopAtGround(Vector2 start) {
    const std::optional<CastHit> ground = GroundTheBeamEndsIn(start, m_punchDirection);
    if (!ground) co_return;

    // The body's centre stops one radius short of the surface: ground at 5 and a radius of 0.5
    // give 4.5. Closer than a radius, it stays where it started.
    const float way = std::max(ground->distance - BirdHitTestRadius(), 0.f);
    // Ends a step early and leaves the rest to SetPosition, so the body does not run into the
    // ground. With 0.5 a step and 4.5 to go, it stops waiting at 4.
    while (Math::Distance(start, Position()) + m_finalBoostSpeed * Time::FixedDelta() < way) {
        co_await FixedStep();
    }
    rb->SetType(BodyType::Static);
    rb->SetPosition(start + m_punchDirection * way);
    PlayImpactAnimation();
    m_fxManager->SpawnOptimizedFX(m_landingDust, {ground->point, 0}, Math::AngleOf(ground->normal) - 90);
}

void BirdDash::Sweep(Beam& beam, Vector2 from, Vector2 to) {
    const std::vector<Ref<Collider>> colliders = GetCollisions(from, to, SweptLayers());
    // Comes before the pushes, so that bodies about to be thrown fast are already continuous and
    // do not tunnel through thin ones.
    HandleTemporaryCCD(colliders);
    const std::vector<Ref<LevelObject>> objects = Unsheltered(colliders, from);
    // Everything is pushed before anything is damaged, so no push meets an object that this step's
    // damage has just destroyed.
    for (const Ref<LevelObject>& object : objects) {
        HandleForce(beam, object);
    }
    for (const Ref<LevelObject>& object : objects) {
        HandleDamage(beam, object, to);
    }
    HandleCloudElements(GetCollisions(from, to, CloudLayers()));
}

std::vector<Ref<Collider>> BirdDash::GetCollisions(Vector2 from, Vector2 to, LayerMask layers) const {
    // The box reaches half a width beyond both points. A step of 0.5 with a width of 2 gives a box
    // of 2.5 by 2, so neighbouring sweeps overlap and rely on the beam's sets.
    const Vector2 size{Math::Distance(from, to) + areaPunchWidth, areaPunchWidth};
    return Physics::OverlapBox((from + to) / 2.f, size, CalculatedPunchAngle(), layers, MaxColliders);
}

std::vector<Ref<LevelObject>> BirdDash::Unsheltered(const std::vector<Ref<Collider>>& colliders, Vector2 seenFrom) {
    std::vector<Ref<LevelObject>> objects = LevelObjectsOf(colliders);
    // The rays are cast only when static ground is among the colliders; without it nothing can be
    // sheltered.
    if (GameUtils::ContainsStaticGround(colliders)) {
        std::erase_if(objects, [this, seenFrom](const Ref<LevelObject>& object) {
            return GameUtils::IsBehindStaticGround(object, seenFrom, m_isBehindResult);
        });
    }
    return objects;
}

void BirdDash::HandleTemporaryCCD(const std::vector<Ref<Collider>>& colliders) const {
    if (temporaryCCDDuration <= 0) return;
    for (const Ref<Collider>& collider : colliders) {
        const Ref<PhysicsBody> body = collider->AttachedBody();
        // Skipping continuous bodies keeps the timer from switching off those that were continuous
        // before the dash, and gives a body that is swept again no second timer.
        if (!body || body->IsContinuous()) continue;
        body->SetContinuous(true);
        After(body, Seconds(temporaryCCDDuration), [body] { body->SetContinuous(false); });
    }
}

void BirdDash::HandleForce(Beam& beam, const Ref<LevelObject>& object) const {
    // Objects join this set only once they pass the checks below, so one that skips damage now can
    // still be pushed by a later sweep.
    if (beam.pushed.Contains(object)) return;
    if (const auto sticky = object->GetLevelComponent<StickyComponent>())
        sticky->RemoveStickyState(object->GetSceneObject());
    const auto physics = object->GetLevelComponent<PhysicsComponent>();
    const auto damage = object->GetLevelComponent<DamageComponent>();
    if (!physics || (damage && damage->SkipDamage())) return;

    TellAffected({object});
    if (physics->IsHinged() && damage && !damage->Indestructible()) physics->SetImmovable(false, true);
    beam.pushed.Add(object);

    // For a beam to the right, an object above it has a negative cross product and is thrown up,
    // one below it down. One exactly on the line goes to the right-hand side of the beam.
    const bool liesToTheLeft = Math::Cross(object->Position() - beam.start, m_punchDirection) < 0;
    const Vector2 side = Math::Rotate(m_punchDirection, liesToTheLeft ? 90 : -90);
    PhysicsBody& body = *physics->Body();
    // The side part is added without normalising the sum, so a ratio of 1 throws at 45 degrees
    // with about 1.41 times the force.
    body.AddImpulse(punchedBlockForce * GetMaterialForceMultiplier(MaterialOf(*object)) *
                    (side * areaPunchForceDownToSideRatio + m_punchDirection));
    if (beam.pushingInGround) body.SetVelocity(Math::ClampLength(body.Velocity(), clampPunchedVelocity));
}

void BirdDash::HandleDamage(Beam& beam, const Ref<LevelObject>& object, Vector2 position) {
    const auto damage = object->GetLevelComponent<DamageComponent>();
    // The object is added last in this condition, so one that skips damage for now is not marked
    // and can be damaged by a later sweep.
    if (!damage || damage->Indestructible() || damage->SkipDamage() || !beam.damaged.Add(object)) return;
    damage->GiveDamage(nullptr, GetMaterialMultiplier(MaterialOf(*object)) * areaPunchDamage,
                       {Math::Normalized(object->Position() - position), 0});
    const auto collision = object->GetLevelComponent<CollisionComponent>();
    if (damage->IsDestroyed() && collision) col->IgnoreCollision(collision->Collider2D());
}
