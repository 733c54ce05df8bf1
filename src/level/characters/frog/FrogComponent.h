#pragma once

#include "core/util/random/RangeFloat.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/base/Curve.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/ICloneableComponent.h"
#include "level/objects/animation/FrogAnimationSkeletonController.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/destruction/IDestroyable.h"

class AudioComponent;
class ChainManager;
class CollisionComponent;
class DamageComponent;
class DuplicatorComponent;
class FXManager;
class FrogManager;
class FrogTargetComponent;
class GameManager;
class IdleSkeletonAnimationComponent;
class JointManager;
class LevelObject;
class OccludedBySmokeCloud;
class PhysicsBody;
class PhysicsComponent;

// Sleeps until a bird hits something, and then swallows one of its checkpoint's targets. It spits that out when it
// dies.
class FrogComponent : public LevelObjectComponent, public IDestroyable, public IDamageable, public ICloneableComponent {
    DESCRIBED(FrogComponent, LevelObjectComponent)

public:
    using FrogState = ::FrogState;

    FrogState CurrentState() const { return m_currentState; }
    // From when it has chosen one.
    Ref<LevelObject> TrappedTarget() const;

    void Initialize() override;
    void Tick() override;
    void OnDamageReceived(float damage) override;
    void OnDestroyed() override;
    void OnKilled() override;
    Observable<> From(DuplicatorComponent* duplicator, LevelObject* source) override;

private:
    Routine WakeupFrog();
    Ref<LevelObject> FindTarget();
    void TakeTarget(LevelObject& target);
    Routine Hunt();
    Routine AnimateTongueOut();
    void AttachTongue();
    Routine AnimateTongueIn();
    void SwallowDone();
    void HoldTarget();
    // Ends what lasts from the catch until the swallow.
    void LetGoOfCatch();
    Routine SlowDownBalloon(Ref<PhysicsBody> balloon);

    void WatchTarget();
    void CancelTarget();
    Routine AnimateTongueInWithoutTarget();
    void SetStateWithoutTarget();
    void InitializeDuplicate(LevelObject* swallowed);

    void ReleaseTarget();
    void ReleaseSwallowedTarget();
    Routine SpitOutTarget(Ref<PhysicsComponent> target);

    void PlaceTongue(Vector2 point) const;
    Ref<SceneObject> SpawnFollowing(const SceneObject* effect, Transform& followed) const;
    Vector2 Position() const { return GetTransform()->Position2D(); }

    // The first is mapped onto the second.
    RangeFloat m_targetDistanceRadius;
    RangeFloat m_tongueOutTime;
    float m_tongueInTimeMultiplier = 1;
    Ref<FrogAnimationSkeletonController> m_animationController;
    float m_targetInvulnerableTime = 1;
    // Read by nothing: the swallow waits for its animation.
    float m_swallowDelay = 1;
    Curve m_balloonSlowdownCurve;
    Curve m_deathScaleCurve;
    // For the dead frog and for what it spits out: a range of angles from straight up, and a speed along each axis.
    Vector2 m_deathAngleDegrees{0};
    Vector2 m_deathForce{0};
    float m_deathGravityScaleMultiplier = 1;
    Vector2 m_explosionAngleDegrees{0};
    Vector2 m_randomExplosionForce{0};
    float m_forceDuration = 0;
    float m_killZoneDetectionRadius = 0;
    Ref<SceneObject> m_deathTrailParticles;
    Ref<SceneObject> m_balmEffectTemplate;
    Ref<SceneObject> m_balmDropEffectTemplate;

    Inject<GameManager> m_gameManager;
    Inject<ChainManager> m_chainManager;
    Inject<JointManager> m_jointManager;
    Inject<FrogManager> m_frogManager;
    Inject<FXManager> m_fxManager;
    InjectSibling<DamageComponent> m_damageComponent;
    InjectSibling<CollisionComponent> m_collisionComponent;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<IdleSkeletonAnimationComponent> m_idleAnimations;
    InjectSibling<AudioComponent> m_audioComponent;
    InjectSibling<OccludedBySmokeCloud> m_smokeCloudEffect;

    // All that the living frog does, and the part of that which needs its target.
    SubscriptionBag m_compositeDisposable;
    SubscriptionBag m_hunt;
    Tween m_tweenDisposable;
    Ref<SceneObject> m_spawnedBalmEffect;
    Ref<FrogTargetComponent> m_target;
    FrogState m_currentState = FrogState::Sleep;
    float m_calculatedTongueOutTime = 0;
    float m_deathTime = 0;
    // The last scale that the death curve gave.
    Vector2 m_cachedScaleValue{0};
    // Whether the last search found anything to catch.
    bool m_targetsLeft = false;
    bool m_damageReceived = false;
    bool m_isKilled = false;
};
