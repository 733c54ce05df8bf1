/*
 * Holds the settings and the running state of a baby firefly that flies to its mother. Level data
 * supplies just her id, which is resolved to a reference after loading. The flight state, from the
 * phase to the recorded positions and timers, is advanced in FixedTick, while the contact and
 * completion flags drive Tick.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Enum.h"
#include "level/flow/collectables/ITrappable.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/physics/PhysicsInterfaces.h"

class AnimationSkeletonController;
class CameraController;
class CoreLevel;
class FXManager;
class FireflyMotherComponent;
class FrogManager;
class GameManager;
class LevelGoalComponent;
class PhysicsBody;
class PhysicsComponent;

// A baby firefly. It flies to its mother by itself, tries another way when it gets stuck, and is collected when it
// reaches her.
class FireflyComponent : public LevelObjectComponent,
                         public ILevelDataLoaded,
                         public ITrappable,
                         public IPhysicsPenetrationCheck,
                         public IContactListener,
                         public DataProvider<FireflyComponentData> {
    DESCRIBED(FireflyComponent, LevelObjectComponent)

public:
    // Idle stands or drifts, Attract heads for the mother, Stuck tries a random way out, and
    // OutOfScreen lasts until the body has been put back into view.
    enum class FlyPhase { Idle, Attract, Stuck, OutOfScreen };
    friend ENUM_NAMES(FlyPhase, Idle, Attract, Stuck, OutOfScreen);

    // False both when no mother was set and when she is gone, so check it before following
    // fireflyTarget.
    bool HasTarget() const { return fireflyTarget.IsAlive(); }
    bool IsInContact() const { return m_isInContact; }
    const Ref<PhysicsBody>& Rigidbody2D() const;

    // A frog passes over a trapped firefly when it looks for a target.
    bool IsTrapped() const override { return m_isTrapped; }
    void Trap() override;
    void ReleaseWhenTrapped() override;
    void OnObjectInsideCollider(bool inside) override { m_isInsideColldier = inside; }
    bool IsInsideCollider() const { return m_isInsideColldier; }

    void OnLevelDataLoaded(CoreLevel& level) override;
    void Initialize() override;
    void Setup() override;
    void Tick() override;
    void FixedTick() override;

private:
    void ApplyData(const FireflyComponentData& data) override { m_fireflyTargetId = data.fireflyTarget; }
    void FillData(FireflyComponentData& data) override { data.fireflyTarget = m_fireflyTargetId; }
    void OnTriggerEnter(const Collision& collision) override;
    void OnTriggerExit(const Collision& collision) override;

    void Fly();
    void Drift();
    void FlyFree();
    void ComeBack();
    void UpdatePhase();
    void UpdateStuckPhase();
    void ChangeFlyPhase(FlyPhase phase);
    bool CanMove() const;
    bool IsStuck() const;
    Vector2 DirectionToMother() const;
    void CompleteGoal();
    void DestroyElement();

    // Speeds.
    float m_attractionForce = 70;
    float m_stuckForce = 1;
    // Seconds in which the velocity given by ComeBack fades to zero while idle. The distance to
    // the center plays no part: a speed of 70 fading over 2 seconds covers about 70 units.
    float m_durationToBringBackToCenter = 2;
    // It is stuck when it has come no further than this in so many steps.
    float m_StuckDetectionPositionDelta = 1;
    // Counted in physics steps. Twenty positions span nineteen moves.
    int m_StuckDetectionSteps = 20;
    float m_stuckResolveDuration = 1;
    // Directions tried in a row before it heads for its mother again.
    int m_maxStuckResolveSteps = 1;
    // The sector toward its mother that it avoids while it frees itself.
    float m_randomDirectionIgnoredAngle = 45;
    // Compared with the square of the last move, so 2 stands for a move of about 1.41 units.
    float m_maxPositionDeltaChange = 2;
    float m_maxPositionDeltaChangeMultiplier = 2;
    Ref<SceneObject> completedParticles;
    Ref<AnimationSkeletonController> m_animationController;
    std::string m_reactionAnimation;

    Inject<CameraController> m_cameraController;
    Inject<FXManager> m_fxManager;
    Inject<GameManager> m_gameManager;
    Inject<FrogManager> m_frogManager;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<LevelGoalComponent> m_levelGoalComponent;

    // The id is what is loaded and saved. The reference below is found from it in
    // OnLevelDataLoaded.
    int m_fireflyTargetId = 0;
    Ref<FireflyMotherComponent> fireflyTarget;
    FlyPhase m_flyPhase = FlyPhase::Idle;
    // The last phase that differed from the current one.
    FlyPhase m_previousFlyPhase = FlyPhase::Idle;
    // One for each step, the newest last.
    // The newest position last; as many as the stuck check looks back over.
    std::deque<Vector2> m_positionCache;
    // Copied from m_StuckDetectionSteps in Initialize, so a later change of that setting has no
    // effect on it.
    int m_positionCacheSize = 0;
    // Empty between two attempts to get free.
    std::optional<Vector2> m_randomDirection;
    float m_currentStuckTimer = 0;
    int m_currentStuckStep = 0;
    Vector2 m_outOfScreenStartVelocity{0};
    float m_outOfScreenTimer = 0;
    bool m_isTrapped = false;
    bool m_isInContact = false;
    bool m_isInsideColldier = false;
    // Set when the reaction starts and not reset, whereas m_goalCompleted follows when the
    // reaction's callback runs.
    bool m_completing = false;
    bool m_goalCompleted = false;
    bool m_levelEnded = false;
};
