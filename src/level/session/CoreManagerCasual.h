#pragma once

#include <memory>
#include <vector>

#include "core/events/assets/GameEventListener.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IInitializable.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"

class BrewerManager;
class ClientOperationManager;
class Container;
class CoreProgressBase;
class IEndGameEventManager;
class GameEvent;
class ICheatManager;
class ICloudTransitionPopup;
class IEventConfigurationManager;
class IEventManager;
class ILevelContentManager;
class IUserPrefs;
class Inventory;
class LevelContinueFlows;
class LevelSummaryManager;
class LifeManager;
class PlayerStatistics;
class ISLTEventManager;
class ISLTLives;
class SceneLoaderManager;
class SunChestManager;
class ISunflowerManager;
struct Event_GameStateChanged;

// Stands between the map and the level scene. It loads a level behind the clouds, takes a life for the attempt and
// gives it back for a win, and reports the outcome. A level that cannot be loaded costs nothing and leads to the map.
class CoreManagerCasual : public CommonCore::CoreManagerBase, public IInitializable, public IStartable {
    DESCRIBED(CoreManagerCasual, DisposableDataAsset)
public:
    static std::string GetScreenTypeString(CoreEnums::Screens screen);

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void Reset() override;

    void LoadLevel(::LevelType levelType, int levelNumber, const std::string& biomeOverride = {}) override;
    void LoadLevel(int levelNumber, ::LevelType levelType, const std::string& biomeOverride = {}) override;
    void LoadNextLevel() override;
    // The current saga level, without any effect on the player's progress.
    void LoadEditorLevel();
    void RetryLevelFromFailPopup();
    void LevelCompleted() override;
    void LevelFailed(bool firstEntry, CoreEnums::Screens exitScreen) override;
    void ExitLevel() override;
    // Gives the level that has run out of moves some more.
    void GrantMoves(int amount, const std::string& context);

    bool IsLoadingLevel() const override { return m_isLoadingLevel; }
    ::LevelType LevelType() const override { return m_levelType; }
    int TotalLevelCount() const override;
    CommonCore::CoreLevelLoaderBase& CoreLevelLoader() const override { return *m_levelLoader; }

    int LastLevelRetryCount() const override { return GetLevelRetryCount(m_levelType); }
    int GetLevelRetryCount(::LevelType levelType) const override;
    void ResetLevelRetryCount(::LevelType levelType) override;
    int LastLevelMode() const override;
    int LastExtraMovesSystemMode() const override;
    void UpdateExtraMovesSystem(int mode, bool reset) override;

    void SetCurrentSagaLevel(int level) override;
    void DebugIncreaseCurrentSagaLevel() override;
    void DebugDecreaseCurrentSagaLevel() override;
    void DebugSetPlayerXP(int value) override;
    void DebugCompleteLevel(int level, ::LevelType levelType) override;
    // Nothing to sync here: a completed level's operation is flushed with the next ones.
    void DebugCompleteLevelAndSync(int /*level*/, ::LevelType /*levelType*/) {}

    // The casual levels keep no count of the tries of the last completed level.
    int GetLastCompletedLevelAttemptCount() const { return -1; }
    // The levels come with the content download, so there is nothing left to fetch here.
    // A task here ends with its owner, so it takes no cancellation source.
    Task<bool> TryDownloadLevels(bool, bool, bool, bool) { co_return true; }
    // The pre-level boosters live with the pre-level popup, not here.
    void ClearPreLevelBoosters(bool /*clear*/) {}
    void SetPreLevelBooster(int /*boosterId*/, bool /*active*/) {}

private:
    void OnContextStart() override;
    void OnGameStateChanged(const Event_GameStateChanged& change);
    void LoadSagaLevel();
    void LoadEndGameLevel();
    void LoadSltLevel();

    Routine LoadSequence(int levelNumber, ::LevelType levelType, std::string biomeOverride);
    Task<Ref<ICloudTransitionPopup>> CoverWithClouds();
    Routine BuildLevel(int levelNumber, ::LevelType levelType, std::string biomeOverride);
    void AbandonLoad(const std::string& reason);
    void CountAttempt();
    void SendLevelStartAnalytics(float loadTime) const;
    void SendLevelSummary(bool completed) const;
    void ApplyWin();
    void Raise(const Ref<GameEvent>& event, const Ref<Object>& payload = {}) const;

    Ref<GameEvent> m_levelCompleteEnterEvent;
    Ref<GameEvent> abandonLevelEvent;
    Ref<GameEvent> retryLevelEvent;
    Ref<GameEvent> retryEndGameEvent;
    Ref<GameEvent> retrySLTEvent;
    Ref<GameEvent> moreMovesEvent;
    // For the events that ask for a saga, an end-game or a star-league level.
    GameEventListener loadCoreLevelListener;
    GameEventListener loadEndLevelListener;
    GameEventListener loadSLTLevelListener;

    bool m_isInit = false;
    bool m_isLoadingLevel = false;
    ::LevelType m_levelType = ::LevelType::Saga;
    std::string m_biomeOverride;
    SubscriptionSlot m_loading;
    std::shared_ptr<CommonCore::CoreLevelLoaderBase> m_levelLoader;
    std::shared_ptr<LevelContinueFlows> m_continueFlows;

    Inject<Container> m_container;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<IUserPrefs> m_userPrefs;
    Inject<LifeManager> m_lifeManager;
    Inject<Inventory> m_inventory;
    Inject<PlayerStatistics> m_playerStatistics;
    Inject<ClientOperationManager> m_operationManager;
    Inject<SceneLoaderManager> m_sceneLoaderManager;
    Inject<ICheatManager> m_cheatManager;
    Inject<LevelSummaryManager> m_levelSummaryManager;
    Inject<ILevelContentManager> m_levelContentManager;
    Inject<SunChestManager> m_sunChestManager;
    InjectAll<IEventManager> m_eventManagers;
    Inject<IEndGameEventManager> m_endGameEventManager;
    Inject<BrewerManager> m_brewerManager;
    Inject<ISunflowerManager> m_sunflowerManager;
    Inject<ISLTEventManager> m_sltManager;
    Inject<ISLTLives> m_sltLifeManager;
    Inject<IEventConfigurationManager> m_eventConfigManager;
};
