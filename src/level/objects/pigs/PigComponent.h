#pragma once

#include "core/util/runtime/FSM.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/animation/RandomIdleComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/damage/DamageInterfaces.h"

#include <array>
#include <optional>
#include <vector>

class CoreGameParameters;
class GameDatabase;
class GameManager;
class IdleSkeletonAnimationComponent;
class LevelSummaryManager;
class LookDirectionController;
class PigAnimationSkeletonController;

// A pig's moods. While the player aims, the pig nearest the aimed point worries and a few others watch; all draw from
// one seed, so they agree on who does. A badly hurt pig looks it for the rest of the level.
class PigComponent : public LevelObjectComponent, public IDamageable {
    DESCRIBED(PigComponent, LevelObjectComponent)

public:
    enum class PigState { Idle, Damaged, Worried, WorriedEnding, Concern, ConcernEnding };

    PigState CurrentState() const;
    void SetNewController(Ref<PigAnimationSkeletonController> controller);
    // The direction in which it counts as standing.
    void SetUpDirection(Vector2 up) { m_initialUp = up; }
    bool IsStandingStraight() const;
    // To the point at which the aim line first hits something.
    float HitDistance() const;
    // -1, 0 or 1 as the first is nearer the aimed point than the second, as near, or further.
    static int SortHitDistance(const PigComponent& a, const PigComponent& b);

    // The switches of the moods, of the pig and of the game's animation settings.
    bool IdleAnimationsEnabled() const;
    bool WorriedAnimationsEnabled() const;
    bool ConcernAnimationsEnabled() const;
    bool AimLineTrackingAnimationsEnabled() const;

    void Initialize() override;
    void Tick() override { m_fsm.Update(); }
    void OnDamageReceived(float damage) override;

private:
    enum MoodEvent { FSM_IDLE, FSM_DAMAGED };
    static constexpr int StateCount = 6;

    FSM::State& StateOf(PigState state) { return m_states[static_cast<int>(state)]; }
    void BuildFSM();
    void AddWorriedMood();
    void AddConcernMood();
    void ResumeIdle();
    void LookAt(Vector2 target);
    Ref<LookDirectionController> LookController() const;
    Vector2 AimedPoint() const;
    bool IsWatchingAim() const;
    bool GetWorriedState() const;
    bool GetConcernState();
    std::vector<Ref<PigComponent>> PigsOfCheckpoint() const;
    const std::vector<Ref<PigComponent>>& Neighbours();
    std::int64_t CurrentCheckpointSeed() const;

    Ref<PigAnimationSkeletonController> m_animationSkeletonController;
    Ref<IdleSkeletonAnimationComponent> m_idleAnimationComponent;
    bool m_aimLineTrackingAnimationsEnabled = false;
    // In percent, for each move.
    int m_concernProbability = 0;
    Vector2Int m_concernedPigsLimit{0};
    bool m_worriedAnimationsEnabled = false;
    float m_worriedAnimationDelay = 0.2f;
    float m_worriedAnimationMixDuration = 0.2f;
    float m_hitRadius = 0;
    Vector2 m_initialUp{-1, 0};

    Inject<GameManager> m_gameManager;
    Inject<GameDatabase> m_gameDatabase;
    Inject<LevelSummaryManager> m_levelSummaryManager;
    Inject<CoreGameParameters> m_gameParameters;
    InjectSibling<DamageComponent> m_damageComponent;
    InjectSibling<RandomIdleComponent> m_idleComponent;

    std::array<FSM::State, StateCount> m_states;
    FSM m_fsm;
    Vector2 m_lookTargetPosition{0};
    std::optional<std::vector<Ref<PigComponent>>> m_neighbours;
};

ENUM_NAMES(PigComponent::PigState, Idle, Damaged, Worried, WorriedEnding, Concern, ConcernEnding)
