#pragma once

#include "tools/bots/LevelBotData.h"

#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

#include <string>
#include <vector>

class AssetDownloadCache;
class ILevelContentManager;
class LevelBotDataManager;
class LevelBotPopup;
namespace CommonCore {
class CoreManagerBase;
}

// The bot that plays levels by itself for testers: whether it plays, what and how fast.
class ILevelBotManager {
public:
    virtual ~ILevelBotManager() = default;
    virtual int Moves() const = 0;
    // The level's own moves, before a count of the bot's own took their place.
    virtual int OriginalMoves() const = 0;
    virtual void SetOriginalMoves(int moves) = 0;
    virtual int CurrentLevel() const = 0;
    virtual float CurrentTimeScale() const = 0;
    virtual bool BotInUse() const = 0;
    virtual bool UseCustomMoveCount() const = 0;
    virtual bool IsActive() const = 0;
    // Whether the bot plays through a list of levels.
    virtual bool UseLevelListToPlay() const = 0;
    virtual Ref<LevelBotPopup> Popup() const = 0;
    // Whether the bot takes so many extra moves now, as it is set to when its moves run out.
    virtual bool AddExtraMoves(int& extraMoves) = 0;
    virtual void LoadFirstLevelFromList() = 0;
    // False, and back to the start, after the last.
    virtual bool LoadNextLevelFromList() = 0;
    virtual void SetStartStop() = 0;
    virtual void CycleTimeScale() = 0;
    // Each time the tester starts or stops it.
    virtual Observable<> ActiveStatusChanged() const = 0;
};

// What players get: no bot ever plays.
class DummyLevelBotManager : public Object, public ILevelBotManager {
    DESCRIBED(DummyLevelBotManager, Object)

public:
    int Moves() const override { return 0; }
    int OriginalMoves() const override { return 0; }
    void SetOriginalMoves(int) override {}
    int CurrentLevel() const override { return 0; }
    float CurrentTimeScale() const override;
    bool BotInUse() const override { return false; }
    bool UseCustomMoveCount() const override { return false; }
    bool IsActive() const override { return false; }
    bool UseLevelListToPlay() const override { return false; }
    Ref<LevelBotPopup> Popup() const override { return nullptr; }
    bool AddExtraMoves(int& extraMoves) override {
        extraMoves = 0;
        return false;
    }
    void LoadFirstLevelFromList() override {}
    bool LoadNextLevelFromList() override { return false; }
    void SetStartStop() override {}
    void CycleTimeScale() override {}
    Observable<> ActiveStatusChanged() const override;
};

// The bot of builds with the testers' tools. Once switched on in the cheats, it shows its banner on the map and in each
// level, plays there at once, and walks the configured list of levels; it takes effect from the next start.
class LevelBotManager : public Object, public ILevelBotManager, public IStartable, public IDisposable {
    DESCRIBED(LevelBotManager, Object)

public:
    static constexpr float MAX_TIMESCALE = 5;

    void OnContextStart() override { Initialize(); }
    void Initialize();
    void Dispose() override;

    int Moves() const override;
    int OriginalMoves() const override { return m_originalMoves; }
    void SetOriginalMoves(int moves) override { m_originalMoves = moves; }
    int CurrentLevel() const override { return m_currentLevel; }
    float CurrentTimeScale() const override { return m_currentTimeScale; }
    bool BotInUse() const override;
    bool UseCustomMoveCount() const override;
    bool IsActive() const override { return m_isActive; }
    bool UseLevelListToPlay() const override;
    Ref<LevelBotPopup> Popup() const override { return m_popup; }
    bool AddExtraMoves(int& extraMoves) override;
    void LoadFirstLevelFromList() override;
    bool LoadNextLevelFromList() override;
    void SetStartStop() override;
    void CycleTimeScale() override;
    Observable<> ActiveStatusChanged() const override { return m_statusChanged; }

    std::vector<int> CreateLevelList();
    const std::vector<int>& LevelList() const { return m_levelList; }

private:
    void OnConfigChanged();
    void OnSceneLoaded(const std::string& sceneName);
    void SetupMeta();
    void SetupIngame();
    void LoadLevelAtIndex();
    Ref<LevelBotPopup> ShowPopup();

    Inject<LevelBotDataManager> m_dataManager;
    Inject<AssetDownloadCache> m_assetDownloadCache;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<ILevelContentManager> m_levelContent;
    bool m_isActive = false;
    int m_currentLevel = 0;
    float m_currentTimeScale = 1;
    int m_originalMoves = 0;
    std::vector<int> m_levelList;
    int m_listIndex = 0;
    // The list starts by itself once, on the first visit to the map.
    bool m_listStarted = false;
    std::vector<std::string> m_namesNotFound;
    Ref<LevelBotPopup> m_popup;
    Subject<> m_statusChanged;
    SubscriptionBag m_disposables;
};
