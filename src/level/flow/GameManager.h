#pragma once

#include "level/flow/GameState.h"
#include "level/flow/IGameManager.h"

#include "core/events/assets/GameEventListener.h"
#include "core/util/runtime/FSM.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <memory>
#include <vector>

class Bird;
class BirdController;
class CameraController;
class Cart;
class Checkpoint;
class Container;
class CoreLevel;
class CoreLevelManager;
class GameDatabase;
class GameEvent;
class GenericAmount;
class ICheatManager;
class IInputTypeImplementation;
class ILevelGoalManager;
class ITapToSpeedup;
class LevelObject;
class LevelOutcome;
class LevelSummaryManager;
class LevelUI;
class PostProcessingStack;
class Sling;
class SmokeCloudManager;
class UILevelGoals;
enum class LevelDifficultyTag;
struct CoreLevelConfig;
struct Event_BirdHit;
struct Event_IceHatchlingHit;
struct Event_LevelObjectDestroy;
struct Event_LevelObjectKilled;
struct Event_OnLevelLoaded;

// Owns the state machine that takes a level from its opening pan, through turns and checkpoints, to its result, and
// publishes each step as Event_GameStateChanged. Objects that come or go during play pass through it, and it alone
// flushes the bus's delayed events.
class GameManager : public Behaviour, public IGameManager {
    DESCRIBED(GameManager, Behaviour)

public:
    static constexpr int FSM_CONTINUE = 1;
    static constexpr int FSM_PAUSE = 2;
    static constexpr int FSM_WIN = 3;
    static constexpr int FSM_LOSE = 4;
    static constexpr int FSM_CHECKPOINT_COMPLETE = 5;

    GameManager();
    ~GameManager() override;

    ::GameState GameState() const { return m_gameState; }
    // Turns true once the loaded level has been set up.
    const ReactiveValue<bool>& Initialized() const { return m_initialized; }
    bool IsInputEnabled() const { return isInputEnabled; }
    bool PhysicsSimulationOn() const { return m_physicsSimulationOn; }
    bool FastForwardMode() const override { return m_fastForwardMode; }
    // In seconds since 1970.
    int LevelStartTimestamp() const { return m_levelStartTimestamp; }
    ::LevelDifficultyTag LevelDifficultyTag() const;
    int MovesLeft() const;
    int UsedMovesPercent() const override;
    int GoalCompletePercent() const override;

    Ref<Checkpoint> CurrentCheckpoint() const { return m_currentCheckpoint; }
    // Empty on the last one.
    Ref<Checkpoint> NextCheckpoint() const { return m_nextCheckpoint; }
    const GoalCounts* ActiveLevelGoals() const override;
    // Those of the current checkpoint, some of which may be gone. Copy it before a walk that can add objects.
    const std::vector<Ref<LevelObject>>& LevelObjects() const;

    bool IsInCurrentCheckpoint(const Ref<LevelObject>& object) const {
        return std::ranges::count(LevelObjects(), object) > 0;
    }
    Ref<::Sling> Sling() const { return m_sling; }
    Ref<Bird> CurrentBird() const;
    bool FirstBirdHit() const;

    // A level that is won or lost cannot be paused.
    bool CanPause() const;
    void PauseGame();
    void ResumeGame();
    // The level is given up: from here on it can be neither won nor continued.
    void AcceptFailure();
    // As when its scene is left: nothing that the level's play started runs on, until a level is loaded again.
    void EndPlay() { Reset(); }
    // Holds back the roll to the next checkpoint.
    void SetWaitForTutorial(bool wait) { waitForTutorial = wait; }
    // One that is gone counts as done.
    void AddDependency(Ref<IGameStateDependency> dependency);
    // For the cheat tools, which roll on by hand.
    void RollToNextCheckpoint() { Fire(FSM_CHECKPOINT_COMPLETE); }

    void OnMovesAcquired(Ref<GenericAmount> moves);
    void PlayMovesAddedAudio();
    void CollectExtraMove();
    void CollectCoin();

    // Spawning is adding and then preparing. An element is only started along with its checkpoint.
    void SpawnNewElementToCurrentCheckpoint(Ref<LevelObject> element, bool addGoals);
    void SpawnNewElement(int checkpointIndex, Ref<LevelObject> element, bool addGoals);
    void AddNewElement(int checkpointIndex, Ref<LevelObject> element, bool addGoals);
    void PrepareNewElement(int checkpointIndex, Ref<LevelObject> element);
    void UpdateExistingElement(int checkpointIndex, Ref<LevelObject> element, bool add);
    // Without any event.
    void DestroySilentlyElement(int checkpointIndex, Ref<LevelObject> element, bool immediatelyDestroy);

    void StartSlingshotPull(Ref<Bird> bird);
    void CancelSlingshotPull();

private:
    struct Machine;

    void OnAwake() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Init();
    void Reset();
    void OnLevelLoaded(const Event_OnLevelLoaded& loaded);

    void Fire(int trigger);
    Routine FireWhenUnpaused(int trigger);
    bool IsPaused() const { return m_gameState == ::GameState::Paused; }
    void SwitchState(::GameState newState);
    // With the checkpoint whose goals they are, if any.
    void Publish(::GameState oldState, const GoalCounts* goals, const Ref<Checkpoint>& checkpoint = nullptr);

    void OnEnterPaused();
    void OnEnterCameraPan();
    Routine PanCamera();
    void OnEnterLevel();
    void OnEnterCheckpoint();
    void OnEnterPlayerTurn();
    void OnUpdatePlayerTurn();
    void OnEnterBirdAttack();
    void OnUpdateBirdAttack();
    void OnEnterTransition();
    void OnUpdateTransition();
    void OnExitTransition();
    void OnUpdateCartRollout();
    void OnExitCartRollout(const FSM::State* next);
    // None for a state that publishes nothing of its own.
    ::GameState GetGameState(const FSM::State* state) const;
    void OnEnterLevelFailed();
    void OnEnterLevelCompleted();

    void ResetTurn();
    Routine RunLevelStartActions();
    bool CanEndTurn() const;
    void RestartCountdown();
    void UpdateLastBird(bool tapped);
    bool LastBirdTurnIsOver();
    bool EndTurnTimeout(float timeout) const;
    bool EndTurnPauseFeature(float timeout);
    void ResetEndLevelTimer();
    void OfferFastForward();
    void HandleEndOfTurn();
    bool CheckOutOfMoves();
    void SetPauseEndTimer(const Event_IceHatchlingHit& hit);

    bool HasGoalsInLevel() const;
    bool HasCompletedAllGoals() const;
    bool IsAnyGoalInProgress() const;
    void OnGoalProgressUpdated();
    bool CheckGoalCompletion();
    Routine CompleteLevel();
    void StartRoll();
    Routine RollAfterDelay();
    void StartCheckpoint(int checkpointId);
    // Rails, hooks and the like that last from one checkpoint to the next go along with the cart.
    void MovePersistentObjectsToNextCheckpoint(int nextCheckpointIndex);
    void EnableActiveCheckpoint(bool transition);

    void OnBirdReleased();
    void OnBirdFirstHit();
    void OnBirdHit(const Event_BirdHit& hit);
    void OnLevelObjectKilled(const Event_LevelObjectKilled& killed);
    void OnLevelObjectDestroy(const Event_LevelObjectDestroy& destroy);

    const CoreLevelConfig& Config() const;

    GameEventListener m_moreMovesListener;
    Ref<GameEvent> m_levelCompleteExitEvent;

    Inject<Container> m_container;
    Inject<::Sling> m_sling;
    Inject<CameraController> m_cameraController;
    Inject<GameDatabase> m_gameDatabase;
    Inject<LevelUI> m_ui;
    Inject<UILevelGoals> m_uiLevelGoals;
    Inject<Cart> m_cart;
    Inject<LevelSummaryManager> m_levelSummaryManager;
    Inject<CoreLevel> m_coreLevel;
    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<BirdController> m_birdController;
    Inject<PostProcessingStack> m_postProcessingStack;
    InjectAll<ILevelStartAction> m_levelStartActions;
    Inject<IInputTypeImplementation> m_inputImplementation;
    Inject<ICheatManager> m_cheatManager;
    Inject<SmokeCloudManager> m_smokeCloudManager;
    Inject<ITapToSpeedup> m_tapToSpeedup;
    Inject<ILevelGoalManager> m_levelGoalManager;

    // The first lasts as long as the manager, the second as one loaded level.
    SubscriptionBag m_disposablesOnDestroy;
    SubscriptionBag m_compositeDisposable;
    ReactiveValue<bool> m_initialized;
    std::map<const FSM::State*, ::GameState> m_stateDict;
    std::unique_ptr<Machine> m_fsm;
    std::shared_ptr<LevelOutcome> m_outcome;
    ::GameState m_gameState = ::GameState::None;
    Ref<Checkpoint> m_currentCheckpoint;
    Ref<Checkpoint> m_nextCheckpoint;
    std::vector<Ref<IGameStateDependency>> m_dependencies;

    // In game time. The countdown to the end of a turn runs from the second, once that is the later one.
    double m_timeSetState = 0;
    double m_timeBirdAbilityActivated = 0;
    // The last bird of a level is given time, which stands still while an ice hatchling melts.
    float m_endLevelTimer = 0;
    bool m_pauseTimer = false;
    int m_levelStartTimestamp = 0;

    bool m_physicsSimulationOn = false;
    bool m_isCheckpointCompletionRoutineRunning = false;
    bool isInputEnabled = true;
    bool waitForTutorial = false;
    bool m_screenTapped = false;
    bool m_fastForwardMode = true;
    bool m_firstTurn = true;
    bool m_levelFailAccepted = false;
};
