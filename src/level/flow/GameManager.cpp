/*
 * Runs a level from loading to its win or loss. A state machine leads from the camera pan through
 * turns and rolls between checkpoints; its enter actions do the work, and SwitchState publishes
 * the changes. OnFrame drives the updates, while bird, goal and purchase events fire triggers.
 * Reached goals start a coroutine that waits for animations before it fires. A pause is a state as
 * well, so enter actions run again on the way back and ask IsPaused first. Loading must clear the
 * old subscriptions, build a new machine and reset the flags before the first trigger.
 */
#include "level/flow/GameManager.h"

#include "config/cheats/ICheatManager.h"
#include "core/util/rules/LevelDifficulty.h"
#include "level/birds/Bird.h"
#include "level/birds/BirdController.h"
#include "level/birds/animation/BirdAnimationController.h"
#include "level/birds/animation/BirdAnimatorController.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/LevelOutcome.h"
#include "level/flow/LevelPreparation.h"
#include "level/flow/LevelStatus.h"
#include "level/flow/TapToSpeedup.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/checkpoints/MoveToNextCheckpointComponent.h"
#include "level/flow/goals/GoalCounts.h"
#include "level/flow/goals/LevelGoalManager.h"
#include "level/flow/summary/LevelSummaryManager.h"
#include "level/hud/LevelUI.h"
#include "level/hud/goals/UILevelGoals.h"
#include "level/model/CoreLevel.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/LevelObject.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/smoke/SmokeCloudManager.h"
#include "level/presentation/camera/CameraController.h"
#include "level/presentation/cheers/UICheerController.h"
#include "level/presentation/postprocess/PostProcessingStack.h"
#include "ui/audio/AudioWrapper.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/events/records/AudioEvents.h"
#include "core/events/records/BirdEvents.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "core/util/runtime/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <limits>
#include <utility>

DESCRIBE(GameManager) {
    FIELDS(m_moreMovesListener);
    OPTIONAL_FIELDS(m_levelCompleteExitEvent);
    STATE(m_gameState, isInputEnabled, m_fastForwardMode, m_physicsSimulationOn);
    INJECTS(m_container, m_sling, m_cameraController, m_gameDatabase, m_ui, m_uiLevelGoals, m_cart,
            m_levelSummaryManager, m_coreLevel, m_coreLevelManager, m_birdController, m_postProcessingStack,
            m_levelStartActions, m_inputImplementation, m_cheatManager, m_smokeCloudManager, m_tapToSpeedup,
            m_levelGoalManager);
    METHODS(OnMovesAcquired);
}

namespace {

constexpr float FastForwardTimeScale = 4;
constexpr float FirstTurnDelay = 0.1f;

void EndSpeedUp() {
    // Touches only a speed-up, so a time scale below 1 stays as it is.
    if (Lumo::TimeManager::TimeScale() > 1) Lumo::TimeManager::SetTimeScale(1);
}

int Sum(const GoalCounts& goals) {
    int sum = 0;
    for (const auto& [type, count] : goals) {
        sum += count;
    }
    return sum;
}

} // namespace

// Coming back from a pause runs a state's enter action again, while the published state is still Paused.
struct GameManager::Machine : FSM {
    explicit Machine(GameManager& game);

    State none, cameraPan, levelStarted, checkpointStarted, playerTurn, birdAttack, failed, completed, transition,
        rollout, paused;
};

// The actions hold the manager by reference, so the machine must not outlive it; the manager owns
// the machine through m_fsm.
GameManager::Machine::Machine(GameManager& game)
    : none("None"),
      cameraPan("Initial camera pan", [&] { game.OnEnterCameraPan(); }),
      levelStarted("Level started", [&] { game.OnEnterLevel(); }),
      checkpointStarted("Checkpoint started", [&] { game.OnEnterCheckpoint(); }),
      playerTurn(
          "Player turn", [&] { game.OnEnterPlayerTurn(); }, {}, [&] { game.OnUpdatePlayerTurn(); }),
      birdAttack(
          "Bird attack", [&] { game.OnEnterBirdAttack(); }, {}, [&] { game.OnUpdateBirdAttack(); }),
      failed("Level failed", [&] { game.OnEnterLevelFailed(); }),
      completed("Level completed", [&] { game.OnEnterLevelCompleted(); }),
      transition(
          "Transition to next checkpoint", [&] { game.OnEnterTransition(); },
          [&](const State*) { game.OnExitTransition(); }, [&] { game.OnUpdateTransition(); }),
      rollout(
          "Cart rollout", [&] { game.SwitchState(::GameState::RollToNextCheckpoint); },
          [&](const State* next) { game.OnExitCartRollout(next); }, [&] { game.OnUpdateCartRollout(); }),
      paused(
          "Paused", [&] { game.OnEnterPaused(); }, [](const State*) { Lumo::TimeManager::UnPause(); }) {
    // Left by the trigger that OnLevelLoaded fires once the level is prepared.
    none.TransitionTo(cameraPan).When(FSM_CONTINUE);
    cameraPan.TransitionTo(levelStarted).When(FSM_CONTINUE);
    levelStarted.TransitionTo(checkpointStarted).When(FSM_CONTINUE);
    playerTurn.TransitionTo(birdAttack).When(FSM_CONTINUE);
    transition.TransitionTo(rollout).When(FSM_CONTINUE);
    // One trigger with a meaning that depends on the state: the first turn begins, a bird is done,
    // the cart has arrived, or moves were added after a loss.
    for (State* state : {&checkpointStarted, &birdAttack, &rollout, &failed}) {
        state->TransitionTo(playerTurn).When(FSM_CONTINUE);
    }
    for (State* state : {&playerTurn, &birdAttack}) {
        state->TransitionTo(transition).When(FSM_CHECKPOINT_COMPLETE);
    }
    // The failed state is in this list but not in the one above: a last goal that falls late still
    // wins the level, whereas a roll has to wait until new moves have led back to a player turn.
    for (State* state : {&playerTurn, &birdAttack, &failed}) {
        state->TransitionTo(completed).When(FSM_WIN);
    }
    for (State* state : {&cameraPan, &playerTurn, &birdAttack, &rollout}) {
        state->TransitionTo(failed).When(FSM_LOSE);
    }
    // Holds for the failed and completed states too; it is CanPause that keeps a pause out of
    // them.
    AnyState().TransitionTo(paused).When(FSM_PAUSE);
    paused.TransitionBack().When(FSM_CONTINUE);
    Start(none);
}

// The constructor and destructor are defined here, where Machine is a complete type, because m_fsm
// has to be able to delete one.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

::LevelDifficultyTag GameManager::LevelDifficultyTag() const {
    return m_coreLevel->LevelDifficultyTag();
}

int GameManager::MovesLeft() const {
    return m_coreLevel->CurrentMoveAmount();
}

// Measured against the base amount: 20 base moves with 5 left give 75, and 25 left after a
// purchase give -25. A base of 0 is answered before the division, with the lowest int if there are
// moves left and 0 if not.
int GameManager::UsedMovesPercent() const {
    const int base = m_coreLevelManager->BaseMovesAmount();
    const int left = m_coreLevelManager->MovesAmount();
    if (base == 0) return left > 0 ? std::numeric_limits<int>::min() : 0;
    return static_cast<int>(static_cast<float>(base - left) / static_cast<float>(base) * 100);
}

int GameManager::GoalCompletePercent() const {
    return m_levelSummaryManager->GoalCompletePercent();
}

const GoalCounts* GameManager::ActiveLevelGoals() const {
    // Points into the current checkpoint, so the pointer must not be kept across a change of
    // checkpoint. It is null until a level has been loaded.
    return m_currentCheckpoint ? &m_currentCheckpoint->ActiveGoals() : nullptr;
}

const std::vector<Ref<LevelObject>>& GameManager::LevelObjects() const {
    // Lets the function return a reference even while there is no checkpoint.
    static const std::vector<Ref<LevelObject>> none;
    return m_currentCheckpoint ? m_currentCheckpoint->LevelObjects() : none;
}

Ref<Bird> GameManager::CurrentBird() const {
    return m_birdController->CurrentBird();
}

bool GameManager::FirstBirdHit() const {
    return m_birdController->FirstBirdHit();
}

// The machine

void GameManager::OnAwake() {
    // Kept in a bag of its own: OnLevelLoaded clears the other one, and with it this handler would
    // be gone after the first load.
    EventManager::Connect<Event_OnLevelLoaded>(m_disposablesOnDestroy,
                                               std::bind_front(&GameManager::OnLevelLoaded, this));
    EventManager::Connect<Event_IceHatchlingHit>(m_disposablesOnDestroy,
                                                 std::bind_front(&GameManager::SetPauseEndTimer, this));
    Init();
}

void GameManager::OnFrame() {
    if (!m_coreLevel->IsLoaded()) return;
    // Goes before the update, so that what the delayed events change counts in the same frame. It
    // goes on after an accepted failure, when the machine stands still.
    EventManager::FlushDelayedEvents();
    if (!m_levelFailAccepted) m_fsm->Update();
}

// The time scale outlives the level.
void GameManager::OnDestroy() {
    Reset();
    m_disposablesOnDestroy.Dispose();
    Lumo::TimeManager::SetTimeScale(1);
    if (IsPaused()) Lumo::TimeManager::UnPause();
}

void GameManager::Init() {
    // What is connected with this owner ends when Reset clears the bag, so a further Init does not
    // leave two sets of handlers behind.
    const Owner level = m_compositeDisposable;
    EventManager::Connect(SimpleEvent::LevelFailed, level, [this] { AcceptFailure(); });
    EventManager::Connect(SimpleEvent::ScreenTapped, level, [this] { m_screenTapped = true; });
    EventManager::Connect(SimpleEvent::BirdReleased, level, [this] { OnBirdReleased(); });
    EventManager::Connect(SimpleEvent::BoosterActivated, level, [this] { RestartCountdown(); });
    EventManager::Connect(SimpleEvent::BirdFirstHit, level, [this] { OnBirdFirstHit(); });
    EventManager::Connect<Event_LevelObjectKilled>(level, std::bind_front(&GameManager::OnLevelObjectKilled, this));
    EventManager::Connect<Event_LevelObjectDestroy>(level, std::bind_front(&GameManager::OnLevelObjectDestroy, this));
    EventManager::Connect<Event_BirdHit>(level, std::bind_front(&GameManager::OnBirdHit, this));
    EventManager::Connect<Event_GoalProgressUpdated>(level, [this] { OnGoalProgressUpdated(); });
    m_moreMovesListener.StartListening(this);
    m_fsm = std::make_unique<Machine>(*this);
    using enum ::GameState;
    const Machine& fsm = *m_fsm;
    // The keys are addresses inside the machine just built, so the map has to be filled anew
    // together with it.
    m_stateDict = {
        {&fsm.cameraPan, CameraMove},  {&fsm.levelStarted, LevelStarted}, {&fsm.checkpointStarted, LevelStarted},
        {&fsm.playerTurn, PlayerTurn}, {&fsm.birdAttack, BirdAttack},     {&fsm.failed, GameOver},
        {&fsm.completed, Win},         {&fsm.transition, CameraMove},     {&fsm.rollout, CameraMove},
        {&fsm.paused, Paused}};
}

::GameState GameManager::GetGameState(const FSM::State* state) const {
    // A state that is not in the map, such as none, gives None.
    const auto found = m_stateDict.find(state);
    return found == m_stateDict.end() ? ::GameState::None : found->second;
}

void GameManager::Reset() {
    m_moreMovesListener.StopListening();
    // Cleared and not disposed of, since Init fills the same bag again. This also ends the
    // coroutines of the old level that were started with it.
    m_compositeDisposable.Clear();
}

void GameManager::OnLevelLoaded(const Event_OnLevelLoaded& loaded) {
    Reset();
    Init();
    // A level built where another was played begins from no state, as its new flow does, and as the manager of a
    // new level scene would begin: one given up or fast-forwarded before leaves this one to be played.
    m_gameState = ::GameState::None;
    Publish(::GameState::None, nullptr);
    // A new object for each load, so no result of the level before is carried over.
    m_outcome = m_container->Create<LevelOutcome>();
    m_currentCheckpoint = m_coreLevel->GetCheckpoint(0);
    m_nextCheckpoint = nullptr;
    m_isCheckpointCompletionRoutineRunning = false;
    m_timeSetState = m_timeBirdAbilityActivated = 0;
    m_endLevelTimer = 0;
    m_pauseTimer = m_physicsSimulationOn = waitForTutorial = m_screenTapped = m_levelFailAccepted = false;
    // With m_fastForwardMode set, OfferFastForward stays silent until ResetTurn clears it in the
    // first turn. m_firstTurn makes the level start actions run again for the new level.
    isInputEnabled = m_fastForwardMode = m_firstTurn = true;

    const auto preparation = m_container->Create<LevelPreparation>();
    preparation->Prepare(loaded.levelType);
    m_cart->SetInitialPosition();
    preparation->AnnounceCompletion();
    Fire(FSM_CONTINUE);
    // Comes last, so that observers find the level prepared and the first trigger fired.
    m_initialized.SetValue(true);
}

void GameManager::AcceptFailure() {
    // From here on Fire and OnFrame leave the machine alone, so a goal that falls late can no
    // longer win the level. Loading a level lifts this.
    m_levelFailAccepted = true;
    isInputEnabled = false;
    Lumo::TimeManager::SetTimeScale(1);
}

void GameManager::Fire(int trigger) {
    if (!m_levelFailAccepted) m_fsm->ProcessEvent(trigger);
}

// A paused machine would drop the trigger, or take it for the end of the pause.
Routine GameManager::FireWhenUnpaused(int trigger) {
    co_await While([this] { return IsPaused(); });
    Fire(trigger);
}

bool GameManager::CanPause() const {
    return !m_levelFailAccepted && !IsPaused() && m_gameState != ::GameState::GameOver &&
           m_gameState != ::GameState::Win;
}

void GameManager::PauseGame() {
    if (!CanPause()) return;
    Fire(FSM_PAUSE);
    m_levelSummaryManager->OnPauseMenuOpened();
}

void GameManager::ResumeGame() {
    // The check is needed because the same trigger would push a running level on to its next
    // state.
    if (IsPaused()) Fire(FSM_CONTINUE);
}

void GameManager::SwitchState(::GameState newState) {
    // Entering the state that is already published neither sends an event nor restarts the
    // countdown. After a pause the published state is Paused, so the old one is announced again.
    if (newState == m_gameState) return;
    // Changed before the event goes out, so that a listener who asks the manager gets the new
    // state; the event itself carries the old one.
    const ::GameState oldState = std::exchange(m_gameState, newState);
    RestartCountdown();

    const GoalCounts* goals = ActiveLevelGoals();
    Ref<Checkpoint> shown = m_currentCheckpoint;
    // With nothing left to reach here, the goals shown are those of the next checkpoint, as during
    // a roll. On the last checkpoint both pointers end up null and the status carries no goals.
    if (!goals || Sum(*goals) < 1) {
        goals = m_nextCheckpoint ? &m_nextCheckpoint->InitialGoals() : nullptr;
        shown = m_nextCheckpoint;
    }
    Publish(oldState, goals, shown);
}

void GameManager::Publish(::GameState oldState, const GoalCounts* goals, const Ref<Checkpoint>& checkpoint) {
    const auto status = std::make_shared<LevelStatus>();
    status->UIPosition = m_ui->CheckpointScreenPos();
    if (goals) status->ActiveLevelGoals = *goals;
    if (goals && checkpoint) status->StartingGoals = checkpoint->InitialGoals();
    // Without goals or a checkpoint the list is empty, so the body does not run on a null
    // checkpoint.
    for (const GoalType type : goals&& checkpoint ? goals->Keys() : std::vector<GoalType>()) {
        if (checkpoint->HatchlingsAloneFor(type)) status->HatchlingsAlone.push_back(type);
    }
    status->LastCheckpoint = !m_nextCheckpoint;
    EventManager::Send(Event_GameStateChanged(oldState, m_gameState, status));
}

void GameManager::RestartCountdown() {
    // A newer time here makes OnUpdateBirdAttack take its own start time again, so a state change
    // or a booster gives the turn its full timeout anew. A tap from before is dropped as well.
    m_timeSetState = Time::Now();
    m_screenTapped = false;
}

void GameManager::OnEnterPaused() {
    SwitchState(::GameState::Paused);
    Lumo::TimeManager::Pause();
}

// The start of a level

void GameManager::OnEnterCameraPan() {
    // After a pause the routine from the first entry is still there, and a second one would move
    // the camera alongside it.
    if (!IsPaused()) PanCamera().Start(m_compositeDisposable);
    SwitchState(::GameState::None);
}

Routine GameManager::PanCamera() {
    co_await Until([this] { return m_coreLevel->DecorationSpawned(); });
    EventManager::Send(SimpleEvent::CameraInitialPan);
    m_cameraController->StartCameraMove();
    for (bool done = false; !done;) {
        // The tap is not used up here, so a single one speeds up the rest of the pan.
        const float speed = m_screenTapped ? Config().TapScreenCheckpointTransitionSpeedUpMultiplier : 1;
        done = m_cameraController->EvaluateCamera(Time::Delta() * speed);
        co_await NextFrame();
    }
    // A short pan is over before the cart has come, and the first bird would be left behind.
    co_await While([this] { return IsPaused() || m_cart->IsMoving(); });
    EnableActiveCheckpoint(false);
    // Queued for a flush in OnFrame, so its listeners do not run in the middle of this step.
    EventManager::SendDelayed(SimpleEvent::LevelStarted);
    Fire(FSM_CONTINUE);
}

void GameManager::OnEnterLevel() {
    SwitchState(::GameState::LevelStarted);
    m_levelStartTimestamp = DateTimeUtils::EpochTimeSeconds();
    m_outcome->AnnounceLevel();
    ResetEndLevelTimer();
    // Leaves at once: the state exists to announce the level and to note its start.
    Fire(FSM_CONTINUE);
}

void GameManager::OnEnterCheckpoint() {
    // Read before SwitchState, which overwrites the state that it looks at.
    const bool resumes = IsPaused();
    // The checkpoint is already the current one, but this also finds the one after it and sets up
    // the camera areas.
    if (!resumes) StartCheckpoint(m_currentCheckpoint->Index());
    SwitchState(::GameState::CheckpointStarted);
    if (resumes) return;
    m_birdController->DestroyBird(CurrentBird());
    // A pause may begin during this delay, so the trigger waits for its end. As a resumed entry
    // returns above, there is just one such timer.
    After(m_compositeDisposable, Seconds(FirstTurnDelay),
          [this] { FireWhenUnpaused(FSM_CONTINUE).Start(m_compositeDisposable); });
}

// Turns

void GameManager::OnEnterPlayerTurn() {
    const bool resumes = IsPaused();
    // Spawns a bird, so a turn that is merely resumed has to skip it. It precedes SwitchState, so
    // listeners to the player turn find the new bird in place.
    if (!resumes) ResetTurn();
    SwitchState(::GameState::PlayerTurn);
    if (resumes) return;

    // Done once per checkpoint: OnEnterTransition clears the flag for the next one.
    if (!m_physicsSimulationOn) {
        m_currentCheckpoint->EnablePhysics(true);
        m_physicsSimulationOn = true;
    }
    // The flag is cleared as it is read, so the actions run in the first turn of a level and not
    // again at later checkpoints.
    if (std::exchange(m_firstTurn, false)) RunLevelStartActions().Start(m_compositeDisposable);
}

void GameManager::ResetTurn() {
    // A dependency left over from the last turn could hold up the end of this one in CanEndTurn.
    m_dependencies.clear();
    m_currentCheckpoint->ResetPhysicsElementDrag();
    Lumo::TimeManager::UnPause();
    // Allows the fast-forward offer to be made again in this turn.
    m_fastForwardMode = false;
    m_birdController->SpawnNewBird(MovesLeft(), *m_currentCheckpoint);
}

Routine GameManager::RunLevelStartActions() {
    std::vector<Ref<ILevelStartAction>> actions = m_levelStartActions;
    // Sorts a copy, so the injected list keeps its order. Lower numbers come first, equal ones
    // stay in the order of the list, and an action starts only when the one before it is done.
    std::ranges::stable_sort(actions, {}, [](const auto& action) { return action->Priority(); });
    for (const Ref<ILevelStartAction>& action : actions) {
        co_await action->Action();
    }
}

void GameManager::OnUpdatePlayerTurn() {
    // HasCompletedAllGoals is also true for an empty list, so without the first test a checkpoint
    // that has no goals would take no input.
    isInputEnabled = !(HasGoalsInLevel() && HasCompletedAllGoals());
    if (!isInputEnabled) {
        m_sling->HideRubberBandAndAimHelper();
        // Feigns a released pointer, so that a pull under way does not go on once input is closed.
        m_inputImplementation->OnPointerUp(Vector2(0));
        // The last goal may have fallen while nobody was listening, as during a pause.
        CheckGoalCompletion();
    }
    // Asked on each update of the turn, so a speed-up from the last bird ends here unless the tap
    // speed-up is active.
    if (!m_tapToSpeedup->SpeedupActive().Value()) EndSpeedUp();
}

void GameManager::OnBirdReleased() {
    // In a pause this trigger would end the pause.
    if (!IsPaused()) Fire(FSM_CONTINUE);
    AudioWrapper::Instance().SetState("Sling", "None");
}

void GameManager::OnEnterBirdAttack() {
    if (!IsPaused()) isInputEnabled = false;
    SwitchState(::GameState::BirdAttack);
}

void GameManager::OnUpdateBirdAttack() {
    // Taken even when the turn cannot end yet, so a tap made while the bird is still busy does not
    // speed things up later.
    const bool tapped = std::exchange(m_screenTapped, false);
    if (!CanEndTurn()) return;

    // The first update in which everything is done only sets the start time for EndTurnTimeout. It
    // is not taken again until RestartCountdown moves m_timeSetState past it.
    if (m_timeBirdAbilityActivated < m_timeSetState) {
        m_timeBirdAbilityActivated = Time::Now();
    } else if (MovesLeft() < 1) {
        // With moves left a plain timeout ends the turn; without them the outcome of the level is
        // at stake, and more has to come to rest first.
        UpdateLastBird(tapped);
    } else if (EndTurnTimeout(Config().DelayBeforeChangeToPlayerTurn + Config().DelayBeforeStateChange)) {
        HandleEndOfTurn();
    }
}

bool GameManager::CanEndTurn() const {
    // A null reference counts as done, so an object that is gone cannot block the turn. An empty
    // list leaves only the bird to wait for.
    const auto isDone = [](const Ref<IGameStateDependency>& dependency) { return !dependency || dependency->IsDone(); };
    return std::ranges::all_of(m_dependencies, isDone) && m_birdController->IsBirdDone();
}

void GameManager::AddDependency(Ref<IGameStateDependency> dependency) {
    m_dependencies.push_back(std::move(dependency));
}

void GameManager::UpdateLastBird(bool tapped) {
    if (!m_nextCheckpoint && EndTurnTimeout(Config().ShowFastForwardButtonDelay)) OfferFastForward();

    // Asked before the timeout, so goals reached in the very frame in which time runs out still
    // count.
    if (CheckGoalCompletion()) {
        EndSpeedUp();
    } else if (LastBirdTurnIsOver()) {
        HandleEndOfTurn();
    } else if (tapped && !HasCompletedAllGoals()) {
        // Lasts until the goals are reached or the turn is over, when EndSpeedUp brings the scale
        // back to 1.
        Lumo::TimeManager::SetTimeScale(FastForwardTimeScale);
        OfferFastForward();
    }
}

bool GameManager::LastBirdTurnIsOver() {
    // Before the last checkpoint the time since everything came to rest counts. On the last one
    // m_endLevelTimer counts instead, which can be halted. Animations and goals still being
    // collected hold the end back in both cases.
    const bool timeIsUp =
        m_nextCheckpoint
            ? EndTurnTimeout(Config().StopTurnTimeoutWhenLastBird) && !m_ui->IsAnimating()
            : EndTurnPauseFeature(Config().StopTurnTimeoutWhenLastBirdLastCheckpoint) && !m_ui->IsElementAnimating();
    return timeIsUp && !m_uiLevelGoals->IsAnimationInProgress() && !IsAnyGoalInProgress();
}

bool GameManager::EndTurnTimeout(float timeout) const {
    // A timeout of 0 or less switches the limit off: the turn then does not end by time.
    return timeout > 0 && Time::Now() - m_timeBirdAbilityActivated >= timeout;
}

bool GameManager::EndTurnPauseFeature(float timeout) {
    // A call adds a frame's time, so it must run no more than once per frame. LastBirdTurnIsOver
    // calls it ahead of its animation checks for the goals, so time also passes while those run.
    if (!m_pauseTimer) m_endLevelTimer += Time::Delta();
    return timeout > 0 && m_endLevelTimer > timeout;
}

void GameManager::SetPauseEndTimer(const Event_IceHatchlingHit& hit) {
    // The timer is halted only when no moves are left, but it is released whatever the number of
    // moves.
    if (!hit.isHit || MovesLeft() < 1) m_pauseTimer = hit.isHit;
}

void GameManager::ResetEndLevelTimer() {
    // Also needed when moves are added: the next last bird would otherwise start with a timer that
    // has already run down.
    m_endLevelTimer = 0;
    m_pauseTimer = false;
}

void GameManager::OfferFastForward() {
    if (m_fastForwardMode) return;
    EventManager::Send(Event_FastForwardModeActivate(true));
    m_fastForwardMode = true;
}

void GameManager::HandleEndOfTurn() {
    EndSpeedUp();
    if (MovesLeft() > 0) {
        // If the goals are reached, the completion routine fires its own trigger later; going on
        // to a player turn here would spawn another bird.
        if (!CheckGoalCompletion()) Fire(FSM_CONTINUE);
    } else if (CheckOutOfMoves()) {
        EventManager::Send(Event_PlayStinger("level_fail", {}, true, true, 0));
        Fire(FSM_LOSE);
    }
    m_fastForwardMode = false;
}

// A checkpoint that the very last move has cleared still rolls on; the level is then lost at the next one.
bool GameManager::CheckOutOfMoves() {
    // A win or a roll that is already on its way must not be turned into a loss.
    if (m_isCheckpointCompletionRoutineRunning) return false;
    // Out of moves means lost on the last checkpoint, or wherever goals are still open.
    if (!m_nextCheckpoint || !HasCompletedAllGoals()) return true;
    StartRoll();
    return false;
}

void GameManager::OnMovesAcquired(Ref<GenericAmount> moves) {
    if (moves->amount < 1) return;
    Lumo::TimeManager::SetTimeScale(1);
    ResetEndLevelTimer();
    EventManager::Send(Event_MovesAcquired(moves->amount, moves->context));
    // Has to precede the goal check, which starts a roll only if there is a move left.
    m_coreLevel->AddMoveCount(moves->amount);
    PlayMovesAddedAudio();
    const bool cleared = CheckGoalCompletion();
    // Only a lost level is led back to the player turn; elsewhere the trigger would push the
    // machine on. Cleared goals need this step too, since the failed state does not accept the
    // trigger for a roll.
    if ((cleared || MovesLeft() > 0) && m_gameState == ::GameState::GameOver) Fire(FSM_CONTINUE);
}

void GameManager::PlayMovesAddedAudio() {
    AudioWrapper::Instance().PostEvent("ui_game_extramove_receive");
    AudioWrapper::Instance().PostEvent("trigger_core_reward_purchase_moves");
    AudioWrapper::Instance().StopPlayingEvent("ui_resource_buy");
}

// Goals, and what follows from reaching them

bool GameManager::HasGoalsInLevel() const {
    return !m_currentCheckpoint->ActiveGoals().empty();
}

bool GameManager::HasCompletedAllGoals() const {
    // Counts run down, so anything below 1 is reached.
    return std::ranges::all_of(m_currentCheckpoint->ActiveGoals(), [](const auto& goal) { return goal.second < 1; });
}

bool GameManager::IsAnyGoalInProgress() const {
    // A goal already reached is not asked about, so it cannot hold up the end of the turn.
    return std::ranges::any_of(m_currentCheckpoint->ActiveGoals(), [this](const auto& goal) {
        return goal.second > 0 && m_levelGoalManager->GetIsGoalInProgress(goal.first);
    });
}

// A level that is out of moves can still be won by something that falls late, until the player gives it up.
void GameManager::OnGoalProgressUpdated() {
    using enum ::GameState;
    if (m_levelFailAccepted) return;
    // During a roll the goals of the cleared checkpoint still read as completed, so a check there
    // would begin a second completion.
    if (m_gameState == PlayerTurn || m_gameState == BirdAttack || m_gameState == GameOver) CheckGoalCompletion();
}

// True means that a win or a roll is on its way, not merely that the goals are reached.
bool GameManager::CheckGoalCompletion() {
    if (!HasCompletedAllGoals()) return false;
    // The player turn asks this on its updates once the goals are reached, and goal events ask it
    // too, so without the flag several routines would start.
    if (m_isCheckpointCompletionRoutineRunning) return true;

    m_levelSummaryManager->OnCheckPointCompleted(MovesLeft());
    if (!m_nextCheckpoint) {
        m_isCheckpointCompletionRoutineRunning = true;
        CompleteLevel().Start(m_compositeDisposable);
        return true;
    }
    // With no moves left nothing starts here: the last turn runs out first, and CheckOutOfMoves
    // then begins the roll.
    if (MovesLeft() < 1) return false;
    StartRoll();
    return true;
}

// The flag set by the caller stays up through both waits, before and after the win, so no second
// completion begins while the collection is shown or a tutorial is open.
Routine GameManager::CompleteLevel() {
    // The collection that ends the level is still under way.
    co_await NextFrame();
    co_await While([this] { return m_uiLevelGoals->IsAnimationInProgress(); });
    co_await FireWhenUnpaused(FSM_WIN);
    co_await While([this] { return m_uiLevelGoals->IsAnimationInProgress() || waitForTutorial; });
    m_isCheckpointCompletionRoutineRunning = false;
}

void GameManager::StartRoll() {
    // Raised before the event is sent, so a listener that leads back into the goal check does not
    // start a second roll.
    m_isCheckpointCompletionRoutineRunning = true;
    RollAfterDelay().Start(m_compositeDisposable);
    EventManager::Send(SimpleEvent::CheckPointCleared);
}

Routine GameManager::RollAfterDelay() {
    co_await Until([this] {
        return !m_ui->IsAnimating() && !waitForTutorial &&
               m_smokeCloudManager->SmokeCloudCleared(m_currentCheckpoint->Index());
    });
    co_await Seconds(Config().DelayAfterCheckpointClear);
    // Asked after the delay, since an element may have begun to animate in the meantime.
    co_await While([this] { return m_ui->IsElementAnimating(); });
    // The cheat tools roll on by hand, so the checkpoint stays counted as being completed.
    if (m_cheatManager->TapToContinue()) co_return;
    co_await FireWhenUnpaused(FSM_CHECKPOINT_COMPLETE);
    // A level that is out of moves has ignored that; the moves that are bought then start the roll anew.
    m_isCheckpointCompletionRoutineRunning = false;
}

// The roll

void GameManager::OnEnterTransition() {
    const bool resumes = IsPaused();
    // Also covers a roll that the cheat tools start by hand, for which RollAfterDelay has left the
    // flag up.
    m_isCheckpointCompletionRoutineRunning = false;
    SwitchState(::GameState::RollToNextCheckpoint);
    if (!resumes) {
        EventManager::Send(SimpleEvent::CameraRollToNextCheckpointStart);
        // With true the next checkpoint is active next to the current one, so both are there while
        // the camera moves between them.
        EnableActiveCheckpoint(true);
        m_physicsSimulationOn = false;
    }
    // Runs after a pause as well, because leaving for the pause goes through OnExitTransition,
    // which sets the sound state to None.
    EventManager::Send(Event_UIAudio_Custom("ui_game_checkpoint_transition"));
    AudioWrapper::Instance().SetState("GameState", "checkpoint");
}

void GameManager::OnUpdateTransition() {
    m_cameraController->SetAlpha(m_cameraController->Alpha() + Time::Delta() * Config().TransitionSpeed);
    const float topSpeed = Config().TimeScaleWhenMoving * (m_screenTapped ? 2 : 1);
    // Fades from the top speed to 1 as the camera arrives: with a configured scale of 3 it is 2
    // halfway, and after a tap, with a top speed of 6, it is 3.5.
    Lumo::TimeManager::SetTimeScale(Math::Lerp(topSpeed, 1, m_cameraController->Alpha()));
    if (m_cameraController->Alpha() >= 1) Fire(FSM_CONTINUE);
}

void GameManager::OnExitTransition() {
    EventManager::Send(SimpleEvent::CameraRollToNextCheckpointDone);
    AudioWrapper::Instance().PostEvent("game_cart_move", m_cart->GetSceneObject());
    AudioWrapper::Instance().SetState("GameState", "None");
}

void GameManager::OnUpdateCartRollout() {
    // With either trigger the exit action starts the next checkpoint first, so running out of
    // moves is a loss at the new one.
    if (!m_cart->IsMoving()) Fire(MovesLeft() > 0 ? FSM_CONTINUE : FSM_LOSE);
}

void GameManager::OnExitCartRollout(const FSM::State* next) {
    // A pause leaves the rollout too. The checkpoint must not start then, with the cart still on
    // its way, as it starts when the rollout really ends.
    if (GetGameState(next) == ::GameState::Paused) return;
    Lumo::TimeManager::SetTimeScale(1);
    // Makes the next checkpoint the current one, so it has to come before the lines below, which
    // work on m_currentCheckpoint.
    StartCheckpoint(m_nextCheckpoint->Index());
    EnableActiveCheckpoint(false);
    EventManager::SendDelayed(SimpleEvent::LevelStarted);
    if (!m_cart->IsCartInValidPos(*m_currentCheckpoint)) m_cart->SetPositionToCheckpoint(*m_currentCheckpoint);
}

void GameManager::StartCheckpoint(int checkpointId) {
    m_coreLevel->StartCheckpoint(checkpointId);
    m_currentCheckpoint = m_coreLevel->GetCheckpoint(checkpointId);
    // Null after the last checkpoint, which is how the goal checks, the timeouts and the published
    // status recognise it.
    m_nextCheckpoint = m_coreLevel->GetCheckpoint(checkpointId + 1);
    // Comes before the checkpoint starts, so that the objects carried over already belong to it.
    MovePersistentObjectsToNextCheckpoint(checkpointId);
    m_currentCheckpoint->StartCheckpoint();

    m_cameraController->SetCurrentCameraArea(m_currentCheckpoint->CameraArea());
    // Alpha 0 stands for the current area; a roll raises it to 1 on the way to the next one.
    m_cameraController->SetAlpha(0);
    m_cameraController->SetNextCameraArea(m_nextCheckpoint ? m_nextCheckpoint->CameraArea() : nullptr);
    EventManager::Send(Event_OnCheckpointStarted(m_currentCheckpoint));
}

void GameManager::MovePersistentObjectsToNextCheckpoint(int nextCheckpointIndex) {
    const Ref<Checkpoint> previous = m_coreLevel->GetCheckpoint(nextCheckpointIndex - 1);
    const Ref<Checkpoint> next = m_coreLevel->GetCheckpoint(nextCheckpointIndex);
    // At index 0 there is no checkpoint before it, so nothing is carried over.
    if (!previous || !next) return;
    for (const auto& object : previous->GetComponentsInChildren<IPersistentObjectBetweenCheckpoints>()) {
        if (object->IsPersistent()) object->MoveToCheckpoint(*next);
    }
}

void GameManager::EnableActiveCheckpoint(bool transition) {
    for (const auto& [index, checkpoint] : m_coreLevel->CheckpointInstances()) {
        // Covers all checkpoints, so those that are not named here are switched off. Without a
        // transition the current one alone stays active.
        const bool active = checkpoint == m_currentCheckpoint || (transition && checkpoint == m_nextCheckpoint);
        checkpoint->GetSceneObject()->SetActive(active);
        checkpoint->SetIsReady(active);
        EventManager::Send(Event_OnCheckpointEnabled(index, active));
    }
}

// The end

void GameManager::OnEnterLevelFailed() {
    m_outcome->CloseOffers();
    // Recorded before GameOver is published, so listeners to that state find the loss already
    // noted.
    m_outcome->RecordLoss();
    m_levelSummaryManager->OnAllMovesUsed();
    SwitchState(::GameState::GameOver);
}

void GameManager::OnEnterLevelCompleted() {
    // As with a loss, the result is recorded before the state is published.
    m_outcome->RecordWin(MovesLeft());
    SwitchState(::GameState::Win);
    m_outcome->CloseOffers();
    // The popup waits for the cheer to stop animating, and First ends the subscription, so a later
    // cheer does not open it again.
    m_ui->UICheerController()->IsAnimatingAsObservable().WhereFalse().First().Subscribe(
        m_compositeDisposable, [this] { m_outcome->ShowResultPopup(m_levelCompleteExitEvent); });
}

// Objects in play

void GameManager::SpawnNewElementToCurrentCheckpoint(Ref<LevelObject> element, bool addGoals) {
    SpawnNewElement(m_currentCheckpoint->Index(), std::move(element), addGoals);
}

void GameManager::SpawnNewElement(int checkpointIndex, Ref<LevelObject> element, bool addGoals) {
    // Set first, so the element knows its checkpoint when it is added and set up.
    element->SetCheckpointIndex(checkpointIndex);
    AddNewElement(checkpointIndex, element, addGoals);
    PrepareNewElement(checkpointIndex, element);
}

void GameManager::AddNewElement(int checkpointIndex, Ref<LevelObject> element, bool addGoals) {
    if (const auto checkpoint = m_coreLevel->GetCheckpoint(checkpointIndex))
        checkpoint->AddNewElement(element, addGoals);
}

void GameManager::PrepareNewElement(int checkpointIndex, Ref<LevelObject> element) {
    const Ref<Checkpoint> checkpoint = m_coreLevel->GetCheckpoint(checkpointIndex);
    if (checkpoint) {
        checkpoint->InitializeNewElement(element);
        checkpoint->SetupNewElement(element);
        // An element for another checkpoint is only initialised and set up here, not started.
        if (checkpoint == m_currentCheckpoint) checkpoint->StartNewElement(element);
    }
    // Sent even if the index has no checkpoint; the event then carries null.
    EventManager::Send(Event_LevelObjectSpawned(element, checkpoint));
}

void GameManager::UpdateExistingElement(int checkpointIndex, Ref<LevelObject> element, bool add) {
    if (const auto checkpoint = m_coreLevel->GetCheckpoint(checkpointIndex))
        checkpoint->UpdateExistingElement(element, add);
}

void GameManager::DestroySilentlyElement(int checkpointIndex, Ref<LevelObject> element, bool immediatelyDestroy) {
    // Taken off the checkpoint first, so its list does not keep an object that is about to go.
    // Neither the killed nor the destroyed event is sent from here.
    if (const auto checkpoint = m_coreLevel->GetCheckpoint(checkpointIndex)) checkpoint->RemoveElement(element);
    if (immediatelyDestroy) {
        DestroyNow(element->GetSceneObject());
    } else {
        Destroy(element->GetSceneObject());
    }
}

void GameManager::OnLevelObjectKilled(const Event_LevelObjectKilled& killed) {
    // Removed before the event is passed on, so listeners see the checkpoint without the object.
    if (m_currentCheckpoint) m_currentCheckpoint->RemoveElement(killed.LevelObject);
    EventManager::Send(Event_OnLevelObjectKilled(killed.LevelObject));
}

void GameManager::OnLevelObjectDestroy(const Event_LevelObjectDestroy& destroy) {
    const Ref<MaterialComponent> material = destroy.LevelObject->GetLevelComponent<MaterialComponent>();
    // An object without a material counts with a multiplier of 1.
    const float multiplier =
        material ? m_gameDatabase->GetDestructionPointsMaterialMultiplier(material->BlockMaterial()) : 1;
    // Sent before the object is destroyed, so listeners can still read from it.
    EventManager::Send(Event_OnLevelObjectDestroyed(destroy.LevelObject, multiplier));
    Destroy(destroy.LevelObject->GetSceneObject());
}

void GameManager::OnBirdFirstHit() {
    if (FirstBirdHit() || !m_currentCheckpoint) return;
    // Set before the loop, so a further hit event raised by one of the objects returns at the
    // check above.
    m_birdController->SetBirdFirstHit(true);
    // Loops over a copy, since an object may add or remove others as it reacts, which would upset
    // a loop over the checkpoint's own list.
    for (const Ref<LevelObject>& object : std::vector(LevelObjects())) {
        if (object) object->OnBirdFirstHit();
    }
}

void GameManager::OnBirdHit(const Event_BirdHit& hit) {
    if (hit.Bird) hit.Bird->ApplyDestructionEffect(*m_postProcessingStack, *m_cameraController->CurrentCamera());
}

void GameManager::CollectExtraMove() {
    m_coreLevel->CollectExtraMove();
    EventManager::Send(SimpleEvent::ExtraMoveCollected);
}

void GameManager::CollectCoin() {
    EventManager::Send(SimpleEvent::CoinCollected);
}

void GameManager::StartSlingshotPull(Ref<Bird> bird) {
    EventManager::Send(
        Event_AnimationBool(m_sling->CurrentBird(), BirdAnimatorController::SlingBool, true, "SlingBool"));
    EventManager::Send(Event_AnimationTrigger(bird, BirdAnimationController::SlingshotPull, "SlingshotPull"));
    AudioWrapper::Instance().SetState("Sling", "pulling");
}

void GameManager::CancelSlingshotPull() {
    // Takes back what StartSlingshotPull has set, the animation flag and the sound state. A bird
    // that is released resets the sound state in OnBirdReleased instead.
    EventManager::Send(
        Event_AnimationBool(m_sling->CurrentBird(), BirdAnimatorController::SlingBool, false, "SlingBool"));
    EventManager::Send(
        Event_AnimationTrigger(CurrentBird(), BirdAnimationController::SlingshotAbort, "SlingshotAbort"));
    AudioWrapper::Instance().SetState("Sling", "None");
}

const CoreLevelConfig& GameManager::Config() const {
    return m_gameDatabase->Config();
}
