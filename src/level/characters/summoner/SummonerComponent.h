#pragma once

#include <string>
#include <vector>

#include "core/util/rules/BlockKinds.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "level/flow/goals/RandomLevelGoalComponent.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/destruction/IDestroyable.h"

class AudioComponent;
class CameraController;
class CoreLevel;
class FXManager;
class GameManager;
class IdleSkeletonAnimationComponent;
class LevelGoalComponent;
class LevelObject;
class SceneObjectFactory;
class SummonerAnimationSkeletonController;

// A pig that, after a bird's first hit, calls in parachute pigs from above. Its goal counts them from the start.
class SummonerComponent : public LevelObjectComponent,
                          public IDestroyable,
                          public IDamageable,
                          public ILevelGoalRandomizable,
                          public ILevelGoalRandomizableEditor {
    DESCRIBED(SummonerComponent, LevelObjectComponent)

public:
    enum class SummonerState { Idle, BirdHit, Activated, ParachutesSpawned };
    friend ENUM_NAMES(SummonerState, Idle, BirdHit, Activated, ParachutesSpawned);

    // Itself, and the pigs that are still to come.
    int GoalCount() const;
    ::GoalType GoalType() const override { return ::GoalType::DestroyToCollect; }
    RandomGoalData OnGoalRandomize(int /*checkpoint*/) override { return {GoalCount(), GoalType()}; }

    // Only stops a summoning that is under way, and then for good.
    void CancelActivation();
    // Hands its state to a twin that is not set up yet.
    void PreInitDuplication(const LevelObject& duplicate) const;

    void Initialize() override;
    void OnDamageReceived(float damage) override;
    void OnDestroyed() override { CancelSummoner(); }

private:
    static constexpr int SAFE_BREAK_COUNTER_FOR_SPAWNING = 100;
    static constexpr float DELAY_BEFORE_ACTIVATE_SUMMONER = 0.45f;

    void Activate(float delay);
    Routine ActivateRoutine(float delay);
    void CancelSummoner();
    void SpawnParachutes();
    void SpreadOut(LevelObject& pig, const std::vector<Ref<LevelObject>>& pigs) const;
    Vector2 RandomSpawnPosition() const;
    bool HasSpaceOnTop(float x) const;
    void UpdateGoalAmount();

    int m_spawnCount = 4;
    Ref<SceneObject> m_templateToSpawn;
    Ref<SummonerAnimationSkeletonController> m_animationController;
    std::string m_idleActivated;
    std::string m_idleDamageActivated;
    Ref<SceneObject> m_activatedParticles;
    // From the hit until the pigs come.
    float m_spawnDelay = 1;
    float m_safetyDistanceFromCart = 10;
    Vector2 m_heightVariation{0};
    // Each pig keeps a strip this wide to itself, if there is room.
    float m_safetyWidthOnSpawn = 6;
    // What must be free below the top of the screen where a pig comes down.
    Vector2 m_topSpaceNeeded{0};

    Inject<GameManager> m_gameManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<CoreLevel> m_coreLevel;
    Inject<CameraController> m_cameraController;
    Inject<FXManager> m_fxManager;
    InjectSibling<LevelGoalComponent> m_levelGoalComponent;
    InjectSibling<RandomLevelGoalComponent> m_randomLevelGoalComponent;
    InjectSibling<IdleSkeletonAnimationComponent> m_idleAnimations;
    InjectSibling<AudioComponent> m_audioComponent;

    SubscriptionBag m_compositeDisposable;
    SummonerState m_currentState = SummonerState::Idle;
};
