/*
 * Takes a level from the request to load it to its win, failure or exit. A request that is let
 * through runs LoadSequence(), which covers the screen, builds the level, and then counts the
 * attempt and takes a life. Game state changes drive the other end: a win applies operations and
 * resets the counters, and a lost game goes to LevelContinueFlows. m_levelType, the last loaded
 * number and m_biomeOverride describe the level for a retry, and m_isLoadingLevel marks a load in
 * progress. Leaving a level goes through abandonLevelEvent.
 */
#include "level/session/CoreManagerCasual.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/IEndGameEventManager.h"
#include "backend/operations/ISLTEventManager.h"
#include "backend/operations/ISLTLives.h"
#include "backend/operations/ISunflowerManager.h"
#include "backend/operations/InventoryOperations.h"
#include "backend/operations/LevelOperations.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/profile/PlayerStatistics.h"
#include "config/build/SceneContainer.h"
#include "config/cheats/ICheatManager.h"
#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/events/records/AudioEvents.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/collections/SerializableDictionary.h"
#include "economy/chests/SunChestManager.h"
#include "economy/inventory/Inventory.h"
#include "economy/lives/LifeManager.h"
#include "engine/inject/Container.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/Scenes.h"
#include "level/flow/GameState.h"
#include "level/flow/LevelStatus.h"
#include "level/flow/summary/LevelSummaryManager.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "level/hud/brewer/BrewerManager.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/session/ICloudTransitionPopup.h"
#include "level/session/LevelContinueFlows.h"
#include "level/session/SceneLoaderManager.h"
#include "level/session/casual/CoreLevelLoaderCasual.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FPSAnalytics.h"

using namespace ClientOperations;
using CoreEnums::Screens;

namespace {

constexpr const char* RetryCountsKey = "LevelRetryCounts";
constexpr const char* LastLevelModeKey = "LastLevelModeKey";
constexpr const char* ExtraMovesModeKey = "LastExtraMovesSystemMode";

using RetryCounts = SerializableDictionary<LevelType, int>;

RetryCounts ReadRetryCounts(IUserPrefs& prefs) {
    // A missing key reads as an empty table, and so does text that can't be parsed, so neither
    // stops a load.
    return TryFromJsonText<RetryCounts>(prefs.GetString(RetryCountsKey, "{}")).value_or(RetryCounts());
}

void WriteRetryCount(IUserPrefs& prefs, LevelType levelType, int count) {
    // The table holds the counts of the level types in one string, so it is read back first;
    // otherwise this write would drop the other types.
    RetryCounts counts = ReadRetryCounts(prefs);
    counts.Set(levelType, count);
    prefs.SetString(RetryCountsKey, ToJsonText(counts, JsonStyle::Plain()));
}

std::string OrElse(std::string text, const char* fallback) {
    return text.empty() ? fallback : std::move(text);
}

} // namespace

DESCRIBE(CoreManagerCasual) {
    OPTIONAL_FIELDS(m_levelCompleteEnterEvent, abandonLevelEvent, retryLevelEvent, retryEndGameEvent, retrySLTEvent,
                    moreMovesEvent);
    FIELDS(loadCoreLevelListener, loadEndLevelListener, loadSLTLevelListener);
    STATE(m_isLoadingLevel, m_levelType);
    INJECTS(m_container, m_coreProgress, m_userPrefs, m_lifeManager, m_inventory, m_playerStatistics,
            m_operationManager, m_sceneLoaderManager, m_cheatManager, m_levelSummaryManager, m_levelContentManager,
            m_sunChestManager);
    INJECTS(m_eventManagers, m_endGameEventManager, m_brewerManager, m_sunflowerManager, m_sltManager, m_sltLifeManager,
            m_eventConfigManager);
    METHODS(LoadSagaLevel, LoadEndGameLevel, LoadSltLevel, LoadEditorLevel, ExitLevel, SetCurrentSagaLevel);
}

std::string CoreManagerCasual::GetScreenTypeString(Screens screen) {
    switch (screen) {
        case Screens::Map: return "map";
        case Screens::FailRetry: return "failed_retry";
        case Screens::PauseRetry: return "pause_retry";
        case Screens::Completed: return "completed";
        case Screens::Failed: return "failed";
        case Screens::Pause: return "pause_map";
    }
    return "unknown";
}

void CoreManagerCasual::OnContextStart() {
    m_levelLoader = std::make_shared<CoreLevelLoaderCasual>();
    m_continueFlows = m_container->Create<LevelContinueFlows>(this);
    EventManager::Connect(this, &CoreManagerCasual::OnGameStateChanged);
    // Goes out with each LevelFailed event, so also when LevelFailed() runs again with
    // `firstEntry` false; the level summary doesn't.
    EventManager::Connect(SimpleEvent::LevelFailed, this,
                          [this] { m_levelSummaryManager->SendCheckpointSummaryAnalytics(m_levelType); });
}

void CoreManagerCasual::Init(InitCallback onInitDone) {
    for (GameEventListener* listener : {&loadCoreLevelListener, &loadEndLevelListener, &loadSLTLevelListener}) {
        listener->StartListening(this);
    }
    m_isInit = true;
    onInitDone(GetTypeInfo());
}

void CoreManagerCasual::Reset() {
    loadCoreLevelListener.StopListening();
    loadEndLevelListener.StopListening();
    loadSLTLevelListener.StopListening();
    m_loading = Subscription();
    // A LoadSequence() dropped midway doesn't reach its own clearing of the flag, and with the
    // flag left on LoadLevel() would refuse further loads.
    m_isLoadingLevel = false;
}

void CoreManagerCasual::Raise(const Ref<GameEvent>& event, const Ref<Object>& payload) const {
    if (event) event->Raise(this, payload);
}

void CoreManagerCasual::OnGameStateChanged(const Event_GameStateChanged& change) {
    if (change.newState == GameState::LevelStarted) {
        FPSAnalytics::Instance()->StartAnalyze();
    } else if (change.newState == GameState::GameOver) {
        m_continueFlows->OutOfMoves(change.levelStatus);
    } else if (change.newState == GameState::Win && !m_cheatManager->HidePopups()) {
        // Not reached with the HidePopups cheat on: such a win sends no LevelCompleted event from
        // here and applies no operation.
        LevelCompleted();
    } else if (change.newState == GameState::RollToNextCheckpoint) {
        m_levelSummaryManager->SendCheckpointSummaryAnalytics(m_levelType);
    }
}

// The overload with the type first checks lives and guards against a double load; the one with the
// number first does neither and starts at once. Take care which order the arguments have.
void CoreManagerCasual::LoadLevel(::LevelType levelType, int levelNumber, const std::string& biomeOverride) {
    if (m_isLoadingLevel) return Debug::LogError("Caught double level load event on Saga Progress");
    // Stored before the lives check, so that RetryLevelFromFailPopup() has the number, type and
    // biome even when this request ends without a load.
    SetLastLoadedLevelNumber(levelNumber);
    m_levelType = levelType;
    m_biomeOverride = biomeOverride;

    // SLT levels have lives of their own. Without a life, clouds that are already open lead to
    // abandonLevelEvent, and otherwise the out-of-lives flow takes over.
    if (levelType == ::LevelType::SLT ? m_sltLifeManager->Lives() > 0 : m_lifeManager->HasAnyKindOfLives()) {
        LoadLevel(levelNumber, levelType, biomeOverride);
    } else if (m_eventConfigManager->IsCloudTransitionOpen()) {
        Raise(abandonLevelEvent);
    } else {
        m_continueFlows->OutOfLives({}, {});
    }
}

void CoreManagerCasual::LoadLevel(int levelNumber, ::LevelType levelType, const std::string& biomeOverride) {
    m_isLoadingLevel = true;
    m_levelType = levelType;
    m_loading = LoadSequence(levelNumber, levelType, biomeOverride).Start(this);
}

void CoreManagerCasual::LoadSagaLevel() {
    LoadLevel(::LevelType::Saga, m_coreProgress->CurrentSagaLevel());
}

void CoreManagerCasual::LoadEndGameLevel() {
    LoadLevel(::LevelType::EndGameEvent, m_endGameEventManager->GetNextLevelIndex());
}

// With the event over, or its set done, there is no level to go on to: back to the map.
void CoreManagerCasual::LoadSltLevel() {
    if (!m_sltManager->StartLevel()) Raise(abandonLevelEvent);
}

void CoreManagerCasual::LoadEditorLevel() {
    m_continueFlows->CloseResultPopups();
    // Plays the current saga level in editor mode, without a lives check; CountAttempt() still
    // takes a life, as this isn't SLT.
    LoadLevel(m_coreProgress->CurrentSagaLevel(), ::LevelType::EditorMode);
}

void CoreManagerCasual::LoadNextLevel() {
    if (Scenes::Active().Name() != SceneContainer::LevelSceneName) {
        return Debug::LogErrorFormat(
            "Don't load next level from other scenes than '{0}', otherwise meaning of next level can be too ambiguous",
            SceneContainer::LevelSceneName);
    }
    if (m_levelType == ::LevelType::SLT) return LoadSltLevel();
    const bool isEndGame = m_levelType == ::LevelType::EndGameEvent;
    const int level = isEndGame ? m_endGameEventManager->GetNextLevelIndex() : m_coreProgress->CurrentSagaLevel();
    // Level 0 stands for no next level, as level numbers start at 1. This load goes past the lives
    // check.
    level == 0 ? Raise(abandonLevelEvent) : LoadLevel(level, m_levelType);
}

void CoreManagerCasual::RetryLevelFromFailPopup() {
    if (m_levelType == ::LevelType::EditorMode) return Raise(abandonLevelEvent);
    if (m_levelType == ::LevelType::SLT) {
        Raise(retrySLTEvent);
        return LoadSltLevel();
    }
    Raise(m_levelType == ::LevelType::Saga ? retryLevelEvent : retryEndGameEvent);
    // The copy keeps the argument apart from m_biomeOverride, which LoadLevel() assigns from it.
    LoadLevel(m_levelType, LastLoadedLevelNumber(), std::string(m_biomeOverride));
}

// The biome comes by value because the coroutine can outlive the call; a reference could dangle
// after the first wait.
Routine CoreManagerCasual::LoadSequence(int levelNumber, ::LevelType levelType, std::string biomeOverride) {
    EventManager::Send(Event_OnStartLoadingLevel(levelNumber, levelType));
    const Ref<ICloudTransitionPopup> clouds = co_await CoverWithClouds();
    try {
        co_await BuildLevel(levelNumber, levelType, biomeOverride);
    } catch (const std::exception& error) {
        // Only a failed build is caught here. It leaves before CountAttempt(), so it costs no life
        // and counts as no retry.
        co_return AbandonLoad(error.what());
    }
    SetLastLoadedLevelNumber(levelNumber);
    if (clouds) clouds->Close();
    CountAttempt();
    // -1 marks a load without clouds; the time is asked for after Close().
    SendLevelStartAnalytics(clouds ? clouds->LastCloudClosedTime() : -1);
    m_isLoadingLevel = false;
}

Task<Ref<ICloudTransitionPopup>> CoreManagerCasual::CoverWithClouds() {
    // Clouds that are already open are taken over without waiting. New ones are waited for until
    // they have opened, and null means that the level builds uncovered.
    if (const Ref<ICloudTransitionPopup> open = m_eventConfigManager->GetOpenCloudTransition()) co_return open;
    const Ref<ICloudTransitionPopup> clouds = m_eventConfigManager->ShowCloudTransition();
    if (clouds) co_await clouds->OpenAsObservable();
    co_return clouds;
}

Routine CoreManagerCasual::BuildLevel(int levelNumber, ::LevelType levelType, std::string biomeOverride) {
    // Level numbers start at 1 and indexes at 0: level 12 has its name at index 11. An empty name
    // means there is nothing to load, and the exception leads LoadSequence() to AbandonLoad().
    const std::string levelName = m_levelContentManager->GetNameByIndex(levelNumber - 1);
    if (levelName.empty()) {
        throw std::out_of_range(
            Format("Could not fetch level name for index '{0}', level load cannot proceed", levelNumber - 1));
    }
    // Both have to finish, the scene load and the decoration, because the clouds close once this
    // is done.
    co_await WhenAll(EventManager::AsObservable(SimpleEvent::LevelDecorationGenerated).First(),
                     m_sceneLoaderManager->LoadLevelSceneFromLobby(levelName, levelType, biomeOverride));
}

// The map lifts the clouds.
void CoreManagerCasual::AbandonLoad(const std::string& reason) {
    Debug::LogError(reason);
    // Cleared before the event, so that a listener can ask for a new load at once.
    m_isLoadingLevel = false;
    Physics::SetPaused(false);
    Raise(abandonLevelEvent);
}

void CoreManagerCasual::CountAttempt() {
    m_userPrefs->SetInt(LastLevelModeKey, static_cast<int>(m_levelType));
    // The first load counts too: a count of 0 becomes 1. ResetLevelRetryCount() sets it back after
    // a win.
    WriteRetryCount(*m_userPrefs, m_levelType, LastLevelRetryCount() + 1);
    // The life is paid on loading, and LevelCompleted() gives it back. SLT lives aren't touched
    // here.
    if (m_levelType != ::LevelType::SLT) m_lifeManager->ConsumeLife();
}

void CoreManagerCasual::SendLevelStartAnalytics(float loadTime) const {
    AnalyticsManager::SendAnalyticEvent("level_started",
                                        {{"level_name", OrElse(AnalyticsManager::LastLoadedLevelPath(), "empty")},
                                         {"level_tag", OrElse(m_levelContentManager->LevelPackTag(), "none")},
                                         {"load_time", Format("{0:0.000}", loadTime)},
                                         {"origin_screen", GetScreenTypeString(OriginScreen())},
                                         {"exit_screen", GetScreenTypeString(ExitScreen())}});
}

void CoreManagerCasual::SendLevelSummary(bool completed) const {
    m_levelSummaryManager->SendLevelSummaryAnalytics(
        completed, m_levelType, m_sltManager, GetScreenTypeString(OriginScreen()), GetScreenTypeString(ExitScreen()));
}

void CoreManagerCasual::LevelCompleted() {
    FPSAnalytics::Instance()->PauseAnalyze();
    Raise(m_levelCompleteEnterEvent);
    if (m_levelType != ::LevelType::SLT) m_lifeManager->AddLives(1);
    // Has to be set before the summary, which reads ExitScreen().
    SetExitScreen(Screens::Completed);
    m_levelSummaryManager->SendCheckpointSummaryAnalytics(m_levelType);
    SendLevelSummary(true);
    // Goes out before ApplyWin(): WinStreakManager tests the current saga level on this event, and
    // that is the level which a saga win is about to complete.
    EventManager::Send(SimpleEvent::LevelCompleted);

    ApplyWin();
    m_playerStatistics->ProcessSessionStats(true);
    ResetLevelRetryCount(m_levelType);
    UpdateExtraMovesSystem(0, true);
    // Flushed last, after ApplyWin() has added the operations of this win.
    m_operationManager->Flush();
}

void CoreManagerCasual::ApplyWin() {
    constexpr auto Success = LevelCompletionResult::Success;
    const int xp = m_sunChestManager->LastXpGain() + m_sunflowerManager->GetXpGain();
    ClientOperationManager& operations = *m_operationManager;
    if (m_levelType == ::LevelType::SLT) {
        // Uses the event id from the start of the level, so the win goes to the event it was
        // played for even if another has begun since. The return also skips the brewer reward.
        operations.Apply<SLTLevelOperation>(xp, m_sltManager->EventIdAtLevelStart(), *m_sltManager, Success,
                                            m_playerStatistics, m_eventManagers);
        return;
    }
    if (m_levelType == ::LevelType::EndGameEvent && !m_endGameEventManager->GetParticipatingEvent()) {
        // The challenge ended while its level was played: the win earns no point, but what any won level earns.
        operations.Apply<EndGameLevelOperation>(xp, Success, m_playerStatistics, m_eventManagers);
    } else if (m_levelType == ::LevelType::EndGameEvent) {
        operations.Apply<EndGameLevelOperation>(*m_endGameEventManager, xp, Success, m_playerStatistics,
                                                m_eventManagers);
    } else if (m_levelType == ::LevelType::Saga) {
        operations.Apply<SagaLevelCompleteOperation>(m_coreProgress->CurrentSagaLevel(), xp, Success,
                                                     m_playerStatistics, m_eventManagers);
    }
    // Reached by endgame, saga and editor wins alike; an editor win matches no branch above, so
    // this is the one operation it can apply.
    if (!m_brewerManager->EventId().empty()) operations.Apply<ClaimBrewerRewardOperation>(m_brewerManager->EventId());
}

void CoreManagerCasual::LevelFailed(bool firstEntry, Screens exitScreen) {
    // Later entries for the same failure skip the summary and the statistics, which would count it
    // twice; the event and the fail flow are repeated.
    if (firstEntry) {
        SetExitScreen(exitScreen);
        SendLevelSummary(false);
        m_playerStatistics->ProcessSessionStats(false);
    }
    EventManager::Send(SimpleEvent::LevelFailed);
    m_continueFlows->ShowLevelFail();
}

void CoreManagerCasual::GrantMoves(int amount, const std::string& context) {
    Raise(moreMovesEvent, GenericAmount::Create(amount, context));
    EventManager::Send(Event_ReplayMusic());
}

void CoreManagerCasual::ExitLevel() {
    ClearPreLevelBoosters(false);
    EventManager::Send(Event_OnTransitionStarted(GlobalState::Core, GlobalState::Meta));
    const Ref<ICloudTransitionPopup> clouds = m_eventConfigManager->ShowCloudTransition();
    // Without clouds the level is left at once; with them, the event waits until they have opened.
    if (!clouds) return Raise(abandonLevelEvent);
    clouds->Open({this, [this] { Raise(abandonLevelEvent); }});
}

int CoreManagerCasual::TotalLevelCount() const {
    return static_cast<int>(m_levelContentManager->Levels().size());
}

int CoreManagerCasual::GetLevelRetryCount(::LevelType levelType) const {
    return ReadRetryCounts(*m_userPrefs).GetOr(levelType);
}

void CoreManagerCasual::ResetLevelRetryCount(::LevelType levelType) {
    const RetryCounts counts = ReadRetryCounts(*m_userPrefs);
    if (!counts.Contains(levelType)) return;
    // Keeps the count before it is cleared: a count of 4 is saved as the unreset attempt, then
    // becomes 0. A type with no entry is left alone, and so is the saved attempt.
    SetUnresetLevelAttempt(counts.At(levelType));
    WriteRetryCount(*m_userPrefs, levelType, 0);
}

int CoreManagerCasual::LastLevelMode() const {
    // Before the first counted attempt this answers EditorMode.
    return m_userPrefs->GetInt(LastLevelModeKey, static_cast<int>(::LevelType::EditorMode));
}

int CoreManagerCasual::LastExtraMovesSystemMode() const {
    return m_userPrefs->GetInt(ExtraMovesModeKey);
}

void CoreManagerCasual::UpdateExtraMovesSystem(int mode, bool reset) {
    // `reset` wins over `mode`: 3 with true stores 0.
    m_userPrefs->SetInt(ExtraMovesModeKey, reset ? 0 : mode);
}

void CoreManagerCasual::SetCurrentSagaLevel(int level) {
    // The saga level is kept as an item count in the inventory, so this sets it outright, without
    // the operation that a win applies.
    m_inventory->SetItemCount(ItemType::Progress, ProgressItemID::SagaLevel, level);
}

void CoreManagerCasual::DebugIncreaseCurrentSagaLevel() {
    SetCurrentSagaLevel(m_coreProgress->CurrentSagaLevel() + 1);
}

void CoreManagerCasual::DebugDecreaseCurrentSagaLevel() {
    SetCurrentSagaLevel(std::max(m_coreProgress->CurrentSagaLevel() - 1, 1));
}

void CoreManagerCasual::DebugSetPlayerXP(int value) {
    m_inventory->SetItemCount(ItemType::Progress, ProgressItemID::PlayerXP, std::max(value, 0));
}

void CoreManagerCasual::DebugCompleteLevel(int level, ::LevelType levelType) {
    // Other types are ignored. For saga levels the operation is applied without player statistics
    // or sunflower XP, and it isn't flushed here.
    if (levelType != ::LevelType::Saga) return;
    m_operationManager->Apply<SagaLevelCompleteOperation>(level, m_sunChestManager->LastXpGain(),
                                                          LevelCompletionResult::Success, nullptr, m_eventManagers);
}
