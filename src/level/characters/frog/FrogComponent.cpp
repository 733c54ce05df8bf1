/*
 * Runs a frog that wakes at a bird's hit, catches a random target with its tongue, and holds it
 * until the frog is destroyed. WakeupFrog picks the target, Hunt takes it through tongue out,
 * attaching, tongue in and swallowing, and CancelTarget breaks off to an empty tongue. Whatever
 * belongs to one hunt runs under m_hunt, while m_compositeDisposable covers the frog's whole life
 * until OnDestroyed. m_currentState and m_target together tell what has to be undone or released.
 */
#include "level/characters/frog/FrogComponent.h"

#include <vector>

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/collections/ListExt.h"
#include "core/util/pools/SceneObjectPool.h"
#include "engine/animation/rig/RigBone.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/async/Ease.h"
#include "engine/async/Streams.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/characters/balloons/BalloonComponent.h"
#include "level/characters/builders/BoxComponent.h"
#include "level/characters/builders/BuilderPigComponent.h"
#include "level/characters/duplicator/DuplicatorComponent.h"
#include "level/characters/frog/FrogManager.h"
#include "level/characters/frog/FrogTargetComponent.h"
#include "level/characters/magician/MagicianPigComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/collectables/ITrappable.h"
#include "level/model/LevelObject.h"
#include "level/model/components/AudioComponent.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/smoke/OccludedBySmokeCloud.h"
#include "level/objects/zones/KillZone.h"
#include "level/presentation/effects/FXManager.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(FrogComponent) {
    FIELDS(m_targetDistanceRadius, m_tongueOutTime, m_tongueInTimeMultiplier, m_animationController,
           m_targetInvulnerableTime, m_swallowDelay, m_balloonSlowdownCurve, m_deathScaleCurve, m_deathAngleDegrees,
           m_deathForce, m_deathGravityScaleMultiplier, m_explosionAngleDegrees, m_randomExplosionForce,
           m_forceDuration, m_killZoneDetectionRadius, m_deathTrailParticles, m_balmEffectTemplate,
           m_balmDropEffectTemplate);
    STATE(m_currentState);
    INJECTS(m_gameManager, m_chainManager, m_jointManager, m_frogManager, m_fxManager, m_damageComponent,
            m_collisionComponent, m_physicsComponent, m_idleAnimations, m_audioComponent, m_smokeCloudEffect);
}

namespace {

using Rigging = FrogAnimationSkeletonController;

constexpr float EmptyTongueTime = 0.25f;
// Shortest and longest wait, in seconds, before the full idle animation follows a catch.
constexpr Vector2 DigestionTime{0.5f, 1.5f};
constexpr float RemovalDepth = -15;
constexpr int MaxEffectCopies = 8;

// Within a range of angles from straight up, whose ends may come in either order.
Vector2 RandomDirection(Vector2 degrees) {
    // With ends of 30 and -30 degrees, a random value of 0.25 gives 15.
    return Math::Rotate(VectorUp, Math::Lerp(degrees.x, degrees.y, Random::Value()));
}

} // namespace

// Gives the target from the moment it is chosen, not just once it is caught, and null when there
// is none.
Ref<LevelObject> FrogComponent::TrappedTarget() const {
    return m_target ? m_target->GetLevelObject() : nullptr;
}

void FrogComponent::Initialize() {
    const auto canWake = [this] {
        return m_currentState == FrogState::Sleep && m_gameManager->IsInCurrentCheckpoint(GetLevelObject());
    };
    // Hits that come while the frog may not wake are passed over without using up the
    // subscription. The first one that qualifies wakes it, and later ones do nothing.
    EventManager::AsObservable(SimpleEvent::BirdHit).First(canWake).Subscribe(m_compositeDisposable, [this] {
        WakeupFrog().Start(m_compositeDisposable);
    });
    EventManager::AsObservable<Event_LevelObjectKilled>().Subscribe(
        m_compositeDisposable, [this](const Event_LevelObjectKilled& killed) {
            if (m_target && killed.LevelObject == TrappedTarget()) CancelTarget();
        });
}

void FrogComponent::Tick() {
    if (Position().y < RemovalDepth) EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
    // From here on for a destroyed frog alone, whose scale follows the death curve.
    if (!m_damageComponent->IsDestroyed()) return;
    const float scale = m_deathScaleCurve.Evaluate(m_deathTime);
    m_cachedScaleValue = Vector2(scale);
    GetTransform()->SetLocalScale(Vector3(scale));
    m_deathTime += Time::Delta();
}

Routine FrogComponent::WakeupFrog() {
    m_idleAnimations->Cancel();
    m_currentState = FrogState::OnWake;
    m_audioComponent->OnActivation();
    // A hit cuts the animation short, and must not put the frog back to sleep.
    co_await WhenAny(m_animationController->PlayAnimation(FrogState::OnWake),
                     Seconds(m_animationController->Skeleton()->Player().Current()->Duration()));

    // Chosen after the wake-up animation, so that objects destroyed or claimed meanwhile are left
    // out.
    const Ref<LevelObject> target = FindTarget();
    if (!target) co_return SetStateWithoutTarget();
    TakeTarget(*target);
    if (const auto balloon = target->GetLevelComponent<BalloonComponent>())
        SlowDownBalloon(balloon->PhysicsComponent()->Body()).Start(m_hunt);
    // Both routines belong to m_hunt, so clearing it stops them together.
    Hunt().Start(m_hunt);
}

// Picks at random from the whole level, whatever the distance. Damage and trap components are
// optional: an object without them stays a candidate. The list is the method's own, so erasing
// from it leaves the manager's objects alone.
Ref<LevelObject> FrogComponent::FindTarget() {
    std::vector<Ref<LevelObject>> candidates = m_gameManager->LevelObjects();
    std::erase_if(candidates, [this](const Ref<LevelObject>& object) {
        if (!object || !object->HasLevelComponent<FrogTargetComponent>() ||
            object->HasLevelComponent<BuilderPigComponent>())
            return true;
        const auto damage = object->GetLevelComponent<DamageComponent>();
        const auto trappable = object->GetComponent<ITrappable>();
        return (damage && damage->IsDestroyed()) || (trappable && trappable->IsTrapped()) ||
               m_frogManager->IsOnTargets(object);
    });
    m_targetsLeft = !candidates.empty();
    return m_targetsLeft ? ListExt::GetRandomElement(candidates) : nullptr;
}

// Claims the target with the manager, so that other frogs pass it over and a firefly stops flying.
// The object must have a FrogTargetComponent, which FindTarget makes sure of.
void FrogComponent::TakeTarget(LevelObject& target) {
    m_frogManager->AddTarget(&target);
    m_target = target.GetLevelComponent<FrogTargetComponent>();
    m_target->Setup();
}

Routine FrogComponent::SlowDownBalloon(Ref<PhysicsBody> balloon) {
    // The balloon may burst during a wait, so it is checked before each pass.
    for (float time = 0; balloon && time < 1; time += Time::FixedDelta()) {
        balloon->SetVelocity(balloon->Velocity() * VectorDown * m_balloonSlowdownCurve.Evaluate(time));
        co_await NextFrame();
    }
}

Routine FrogComponent::Hunt() {
    m_currentState = FrogState::TongueOut;
    // A target may also be taken out of the level without dying.
    m_target->WhileActive().OnEnd([self = Ref(this), hunt = Owner(m_hunt)] {
        // Does nothing if this hunt is already over, or if the frog is Done, since swallowing
        // takes the target out of play by itself.
        if (self && hunt.IsAlive() && self->m_currentState != FrogState::Done) self->CancelTarget();
    });
    // Covers a magician already on its way when the hunt begins. WatchTarget handles one that
    // leaves later.
    co_await While([this] { return MagicianPigComponent::IsTeleporting(*TrappedTarget()); });
    co_await AnimateTongueOut();
    AttachTongue();
    co_await AnimateTongueIn();
    SwallowDone();
}

Routine FrogComponent::AnimateTongueOut() {
    static_cast<void>(m_animationController->PlayAnimation(FrogState::TongueOut));
    AudioWrapper::Instance().PostEvent("cha_frog_tongue_out", GetSceneObject());
    // A farther target takes a time nearer the maximum. With radii of 2 to 10 and times of 0.2 to
    // 0.6, a distance of 4 gives a farness of 0.25 and a time of 0.3.
    const float farness = Math::InverseLerp(m_targetDistanceRadius.Min, m_targetDistanceRadius.Max,
                                            Math::Distance(Position(), m_target->Position()));
    m_calculatedTongueOutTime = Math::Lerp(m_tongueOutTime.Min, m_tongueOutTime.Max, farness);
    // Both ends are read anew at each update, so the tongue still arrives if the frog or its
    // target moves.
    m_tweenDisposable = Tween::Value(m_hunt, 0, 1, m_calculatedTongueOutTime, [this](float progress) {
        PlaceTongue(Math::Lerp(Position(), m_target->Position(), progress));
    });
    // Needs the tween just stored, which it may pause, and has to be listening before the wait
    // begins.
    WatchTarget();
    co_await m_tweenDisposable.Ease(Ease::Sinusoidal::InOut);
}

// A box that bursts is given up; a magician that vanishes is waited for.
void FrogComponent::WatchTarget() {
    if (const Ref<BoxComponent> box = m_target->GetComponent<BoxComponent>()) {
        box->CurrentState()
            .First([](BoxComponent::State state) { return state != BoxComponent::State::NotActivated; })
            .Subscribe(m_hunt, [this] { CancelTarget(); });
    } else if (const Ref<MagicianPigComponent> magician = m_target->GetComponent<MagicianPigComponent>()) {
        magician->State().Subscribe(m_hunt, [this](TeleportState state) {
            // The tween keeps its progress while paused, so the tongue goes on from the share of
            // the way it had reached.
            if (state == TeleportState::Completed) m_tweenDisposable.Resume();
            if (state != TeleportState::Started) return;
            m_tweenDisposable.Pause();
            PlaceTongue(Position());
        });
    }
}

// Frees the target from its chains before the tongue pulls it. The frog can't be destroyed from
// here on, until LetGoOfCatch ends that and removes the effect.
void FrogComponent::AttachTongue() {
    if (const Ref<AnchorComponent> anchor = m_target->GetComponent<AnchorComponent>())
        m_chainManager->DisconnectAll(anchor);
    m_target->AttachTongue();
    m_frogManager->AttachTongue(TrappedTarget());
    m_damageComponent->SetIndestructible(true);
    m_spawnedBalmEffect = SpawnFollowing(m_balmEffectTemplate, *m_target->GetTransform());
}

Routine FrogComponent::AnimateTongueIn() {
    m_currentState = FrogState::TongueIn;
    m_target->EnableCollision(false);
    // The start is fixed at capture. The pull moves the target itself, so reading its position
    // anew would shorten the way at each update.
    const auto pull = [this, start = m_target->Position()](float progress) {
        const Vector2 point = Math::Lerp(start, Position(), progress);
        PlaceTongue(point);
        m_target->GetTransform()->SetPosition2D(point);
    };
    co_await Tween::Value(m_hunt, 0, 1, m_calculatedTongueOutTime * m_tongueInTimeMultiplier, pull)
        .Ease(Ease::Sinusoidal::InOut);
}

void FrogComponent::SwallowDone() {
    HoldTarget();
    AudioWrapper::Instance().PostEvent("cha_frog_tongue_in", GetSceneObject());
    m_animationController->PlayAnimation(FrogState::TongueIn)
        .Delay(Seconds(Random::Range(DigestionTime.x, DigestionTime.y)))
        .Subscribe(m_compositeDisposable, [this] { m_idleAnimations->SetNewIdleAnimation(Rigging::FULL); });
    m_fxManager->SpawnOptimizedFX(m_balmDropEffectTemplate, {Position(), 0});
}

// Shared by a finished hunt and by a duplicate that starts out with its target swallowed.
void FrogComponent::HoldTarget() {
    // Has to come before Swallow(), because the handler in Hunt takes a target that drops out in
    // any other state for lost.
    m_currentState = FrogState::Done;
    LetGoOfCatch();
    m_animationController->TongueBone()->Unpin();
    m_animationController->SetTargetSprites(m_target->GetSprites());
    m_target->Swallow();
}

void FrogComponent::LetGoOfCatch() {
    m_damageComponent->SetIndestructible(false);
    // The field is emptied first, so a second call, as from OnDestroyed after a catch, does not
    // return the same effect to the pool twice.
    if (const Ref<SceneObject> effect = std::exchange(m_spawnedBalmEffect, nullptr)) SceneObjectPool::Dispose(effect);
}

// The hunt is cleared first, as its routines and subscriptions still use m_target. The manager
// must also be told before the target is forgotten.
void FrogComponent::CancelTarget() {
    m_hunt.Clear();
    m_frogManager->RemoveTarget(TrappedTarget());
    m_target = nullptr;
    // The tongue is attached right before this state begins, so in earlier states there is no
    // protection or effect to take back.
    if (m_currentState == FrogState::TongueIn) LetGoOfCatch();
    // The frog is without a target only once the empty tongue is back.
    AnimateTongueInWithoutTarget().Start(m_compositeDisposable);
}

Routine FrogComponent::AnimateTongueInWithoutTarget() {
    static_cast<void>(m_animationController->PlayAnimation(FrogState::TongueIn));
    // The target is gone, so the way back starts from where the tongue's bone is now.
    const Vector2 start = m_animationController->Skeleton()->WorldPositionOf(*m_animationController->TongueBone());
    const auto retract = [this, start](float progress) { PlaceTongue(Math::Lerp(start, Position(), progress)); };
    co_await Tween::Value(m_compositeDisposable, 0, 1, EmptyTongueTime, retract).Ease(Ease::Sinusoidal::InOut);
    m_animationController->TongueBone()->Unpin();
    SetStateWithoutTarget();
}

// Also final for the hunt: the frog wakes from Sleep alone, so it does not look for a target
// again.
void FrogComponent::SetStateWithoutTarget() {
    m_currentState = FrogState::NoTarget;
    m_idleAnimations->SetNewIdleAnimation(Rigging::FULL_WAKEUP);
}

// Brings a duplicate into line with its source. A sleeping source needs nothing, and the copy can
// be woken in its own right. A source that is awake but has swallowed nothing gives a copy without
// a target, even in the middle of a hunt. For a full one the swallowed object is duplicated too.
Observable<> FrogComponent::From(DuplicatorComponent* duplicator, LevelObject* source) {
    const Ref<FrogComponent> original = source->GetLevelComponent<FrogComponent>();
    if (!original || original->m_currentState == FrogState::Sleep) return Streams::Just();
    if (original->m_currentState != FrogState::Done || !original->TrappedTarget()) {
        SetStateWithoutTarget();
        return Streams::Just();
    }
    return duplicator->CreateDuplicateFrom(original->TrappedTarget(), true)
        .Delay(EndOfFrame())
        .Do([this](const Ref<LevelObject>& copy) { InitializeDuplicate(copy); })
        .AsUnit()
        .Replay(this);
}

void FrogComponent::InitializeDuplicate(LevelObject* swallowed) {
    // No twin of the swallowed object was made, so the frog keeps the state it has.
    if (!swallowed) return;
    TakeTarget(*swallowed);
    HoldTarget();
    m_idleAnimations->SetNewIdleAnimation(Rigging::FULL);
}

void FrogComponent::OnDamageReceived(float) {
    // The first call sets the flag, even on a killed frog, so the hit animation plays at most
    // once.
    if (std::exchange(m_damageReceived, true) || m_isKilled) return;
    // A target counts once the tongue holds it. A hit while the tongue is still on its way out
    // shows the frog without one.
    const bool hasTarget = m_target && (m_target->IsTongueAttached() || m_currentState == FrogState::Done);
    m_animationController->PlayAnimation(FrogState::Hit, hasTarget).Subscribe(m_compositeDisposable, [this, hasTarget] {
        m_idleAnimations->SetNewIdleAnimation(hasTarget ? Rigging::DAMAGE_IDLE : Rigging::DAMAGE_IDLE_NO_TARGET);
    });
    m_audioComponent->OnHit();
}

// Stops all routines and subscriptions first, so that nothing cancels or moves the target while it
// is being released. A swallowed target is spat out, a hunted one is let go where it is, and a
// frog left without a target plays its own death animation. A sleeping frog does none of these.
void FrogComponent::OnDestroyed() {
    m_hunt.Dispose();
    m_compositeDisposable.Dispose();
    LetGoOfCatch();
    m_animationController->TongueBone()->Unpin();
    for (const Ref<JointComponent>& joint : m_jointManager->GetJointsAttachedToObject(m_physicsComponent.Get())) {
        joint->RemoveJoint();
    }
    if (m_smokeCloudEffect) m_smokeCloudEffect->DisableEffect();

    if (m_target && m_currentState == FrogState::Done) {
        ReleaseSwallowedTarget();
    } else if (m_target) {
        // Damage is back at once here. Only a swallowed target gets a time of protection.
        if (const auto damage = m_target->DamageComponent()) damage->EnableDamage(true);
        ReleaseTarget();
    } else if (m_currentState == FrogState::NoTarget) {
        static_cast<void>(m_animationController->PlayAnimation(FrogState::NoTarget, false));
        SpawnFollowing(m_deathTrailParticles, *GetTransform());
    }
}

void FrogComponent::OnKilled() {
    m_collisionComponent->EnableCollision(false);
    m_damageComponent->EnableDamage(false);
    m_isKilled = true;
}

void FrogComponent::ReleaseTarget() {
    m_frogManager->RemoveTarget(TrappedTarget());
    // The field is emptied before the target is told, so the frog no longer counts as holding it
    // during the call.
    std::exchange(m_target, nullptr)->ReleaseTarget();
}

void FrogComponent::ReleaseSwallowedTarget() {
    // Kept here because ReleaseTarget empties m_target while the object is still needed below.
    const Ref<LevelObject> target = TrappedTarget();
    // Placed before it is made active, so that it appears at the frog and not where it was left.
    target->SetPosition(Position());
    target->GetSceneObject()->SetActive(true);
    if (const auto damage = m_target->DamageComponent()) damage->EnableDamage(false, m_targetInvulnerableTime);
    if (const Ref<SceneObject> balm = SpawnFollowing(m_balmEffectTemplate, *target->GetTransform())) {
        // The effect shows for as long as the target takes no damage, then goes back to the pool.
        After(balm, Seconds(m_targetInvulnerableTime), [balm] { SceneObjectPool::Dispose(balm); });
    }
    ReleaseTarget();
    // Not started under m_compositeDisposable, which OnDestroyed has already disposed of.
    StartRoutine(SpitOutTarget(target->GetLevelComponent<PhysicsComponent>()));
    SpawnFollowing(m_deathTrailParticles, *GetTransform());
}

Routine FrogComponent::SpitOutTarget(Ref<PhysicsComponent> target) {
    static_cast<void>(m_animationController->PlayAnimation(FrogState::Done));
    m_fxManager->SpawnOptimizedFX(m_balmDropEffectTemplate, {Position(), 0});
    // Near the right edge the throw is bent to the left. Straight up, (0, 1), becomes (-1, 1),
    // which is 45 degrees to the left once normalized.
    const Vector2 inward = KillZone::IsNearRightEdge(Position(), m_killZoneDetectionRadius) ? VectorLeft : Vector2(0);
    const Vector2 targetVelocity =
        Math::Normalized(RandomDirection(m_explosionAngleDegrees) + inward) * m_randomExplosionForce;
    const Vector2 ownVelocity = RandomDirection(m_deathAngleDegrees) * m_deathForce;
    const Ref<PhysicsBody> body = m_physicsComponent->Body();
    // Done once, ahead of the loop, since repeating it would multiply the scale at each step.
    body->SetGravityScale(body->GravityScale() * m_deathGravityScaleMultiplier);

    // Sets both velocities again at each physics step, so gravity and collisions take over only
    // when the time is up. The <= gives one pass even for a duration of 0.
    for (const double start = Time::Now(); Time::Now() - start <= m_forceDuration;) {
        // The target may be removed during the flight, while the frog's own motion goes on.
        if (target) target->Body()->SetVelocity(targetVelocity);
        body->SetVelocity(ownVelocity);
        co_await FixedStep();
    }
}

// The bone stays pinned to the last point until Unpin(), so each way of ending a hunt has to call
// that.
void FrogComponent::PlaceTongue(Vector2 point) const {
    m_animationController->Skeleton()->PinInWorld(*m_animationController->TongueBone(), point);
}

// The result may be empty, so callers that keep the effect check it before returning it to the
// pool.
Ref<SceneObject> FrogComponent::SpawnFollowing(const SceneObject* effect, Transform& followed) const {
    return m_fxManager->SpawnFX(effect, followed.Position(), 0, nullptr, {}, MaxEffectCopies, &followed);
}
