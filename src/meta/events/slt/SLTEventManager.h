#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/operations/ISLTEventManager.h"
#include "backend/operations/OperationResult.h"
#include "backend/responses/PlayerStateRecords.h"
#include "backend/responses/SinglePlayerEventResponse.h"
#include "config/items/InventoryItems.h"
#include "config/parameters/SLTEventConfig.h"
#include "core/util/rules/LevelDifficulty.h"
#include "core/util/rules/LevelType.h"
#include "economy/rewards/Reward.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/endgame/LevelPoolManager.h"
#include "meta/events/shop/SinglePlayerEventManager.h"

class BadgeSpriteMapping;
class ChaptersConfig;
class ILevelAssetPreloader;
class ILevelContentManager;
class IScenePreloader;
class MetaGameParameters;
class SLTProgress;
struct Event_OnTransitionStarted;

namespace CommonCore {
class CoreManagerBase;
}
namespace PaddockMeta {
class PlayerProfile;
}

// The event that replays a set of earlier saga levels on lives of its own. The set of each event is drawn from the
// event's start, so that it is the same on every run; a finished set earns the mini chest, and a number of finished
// sets the big one. The server's counts win; a won level is counted here at once, before it tells the server.
//
// Once a chest is claimed, or the event cannot run, it is over until the game starts again.
class SLTEventManager : public SinglePlayerEventManager<SinglePlayerEventResponse>, public ISLTEventManager {
    DESCRIBED(SLTEventManager, Meta::EventManagerBase)

public:
    static constexpr int MAX_SAVED_LEVEL_SETS = 10;
    static constexpr const char* LEVELS_KEY = "SLTLevels";
    static constexpr const char* BIOME_KEY = "SLTBiome";
    static constexpr const char* EVENT_START_SHOWN_KEY = "SLTEventStartShown";
    static constexpr const char* LAST_MAP_PROGRESS_KEY = "SLTLastMapProgress";

    // The sets drawn lately, the oldest first, whose levels a new set avoids.
    struct SaveItem {
        DESCRIBED(SaveItem)

        std::string EventId;
        // Saga level numbers, in play order.
        std::vector<int> Items;
    };
    struct SaveData {
        DESCRIBED(SaveData)

        std::vector<SaveItem> LevelSets;
    };
    // The scenery that the latest event's levels are shown in.
    class BiomeOverrideInfo {
        DESCRIBED(BiomeOverrideInfo)

    public:
        BiomeOverrideInfo() = default;
        BiomeOverrideInfo(std::string eventId, std::string biomeId)
            : m_eventId(std::move(eventId)), m_biomeId(std::move(biomeId)) {}

        const std::string& EventId() const { return m_eventId; }
        const std::string& BiomeId() const { return m_biomeId; }

    private:
        std::string m_eventId;
        std::string m_biomeId;
    };

    void OnContextStart() override;
    void SetData(const PlayerStateResponseBase& state) override;

    std::string EventName() const override { return "SLT"; }
    BundleSourceType RewardBundleType() const override { return BundleSourceType::SltEvent; }
    BundleSourceType CooperativeRewardBundleType() const override { return BundleSourceType::None; }
    int CurrentEventScore() const override { return 0; }
    bool IsTokenDoublerActive() const override { return false; }
    void ResetEvent() override;
    Event GetEvent(const std::string& id) const override { return SinglePlayerEventManager::GetEvent(id); }

    const std::optional<SLTEventConfig>& Config() const;
    // Levels in a set: the length of the first level configuration.
    int TotalLevelsInSet() const;
    int ConfigCount() const;
    // Sets that earn the big chest.
    int TotalBigChestLevels() const;
    SLTProgress& Progress() const override { return *m_progress; }
    // The low half of the current event's start; -1 without one.
    int Seed() const;

    // From 1: the place in the set of the level being played, or of the next.
    int SltLevelNumber() const override { return m_sltLevelNumber; }
    void SetSltLevelNumber(int number) { m_sltLevelNumber = number; }
    // The running or last level was started from the popup, and the player has not been to the map since.
    bool LevelStartedFromPopup() const override { return m_levelStartedFromPopup; }
    void SetLevelStartedFromPopup(bool value) { m_levelStartedFromPopup = value; }
    // A set was finished in this run, and its mini chest is still to be claimed.
    bool ShouldClaimMiniReward() const { return m_shouldClaimMiniReward; }
    void SetShouldClaimMiniReward(bool value) { m_shouldClaimMiniReward = value; }
    std::string EventIdAtLevelStart() const override { return m_eventIdAtLevelStart.value_or(""); }
    // Of each level of the current set.
    std::vector<LevelDifficulty> LevelDifficulties() const override;
    const std::vector<LevelPoolItem>& LevelList() const { return m_levelList; }

    Observable<> EventCancelledObservable() const { return m_eventCancelled; }
    bool CanParticipateInSLT() const;

    // Plays the next level of the set, for an SLT life. False when there is none to play: no event runs, or its set is
    // done.
    bool StartLevel() override;
    virtual void StartLevelPreloading(int level);
    // Completes once the popup is up; `callbackOnClose` is called when it closes.
    Task<> ShowPopup(Delegate<> callbackOnClose);

    // Also the mailbox's join: the popup opens by itself for the first event that the player meets.
    void JoinEvent(const Event& event, Delegate<> onComplete, Delegate<> onJoined = {}) override;
    Observable<> ShowEventStartPopup(const Event& event) override;
    Observable<> ShowEventEndPopup(const Event& event) override;

    // The chests.
    bool HasClaimableReward(BundleSourceType bundleSource) const;
    bool HasAnyClaimableReward() const;
    // The server counts the current event's set as finished.
    bool CurrentSetCompleted() const;
    // Due, whether or not the server has granted it yet.
    bool ShouldHaveMiniReward() const;
    bool ShouldHaveBigChestReward() const;
    // Each yields once, when the player has seen what there was to show.
    Observable<> ClaimMiniReward();
    Observable<> ClaimBigChestReward();
    Observable<> ClaimChestReward(BundleSourceType bundleSource, ChestType chestType);
    Observable<> CheckAvatarReward();

    // Level sets and scenery.
    void LoadLevelSetData(const std::string& eventId);
    void CreateLevelList(const std::string& eventId);
    bool TryCreateLevelList(int offset, std::vector<LevelPoolItem>& levelList);
    void SaveLevelSetData(const std::vector<LevelPoolItem>& levels, const std::string& eventId);
    std::vector<int> EnumeratePlayedLevelNumbers() const;
    std::string GetBiomeOverride(const std::string& eventId);

private:
    void ValidateConfigs();
    void OnEventChanged(const Event& event);
    void CancelEvent(const std::string& reason);
    void OnLevelCompleted(const std::string& eventId);
    void OnLevelFailed();
    void OnBackToLobby(const Event_OnTransitionStarted& transition);
    void OnFlushCompleted(bool success);
    static void CancelLocalNotification();

    AnalyticsParameters GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                            int pointCollected) const override;
    AnalyticsParameters GetAnalyticsParametersEndEvent(const EventResponse& event) const override;
    void SendEventStartMessage() override;
    void SendEventEndMessage(const EventResponse& /*endedEvent*/) override {}

    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<LevelPoolManager> m_levelPoolManager;
    Inject<ILevelContentManager> m_levelContentManager;
    Inject<SLTProgress> m_progress;
    Inject<BadgeSpriteMapping> m_badgeSpriteMapping;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<ChaptersConfig> m_chaptersConfig;
    Inject<ILevelAssetPreloader> m_levelAssetsPreloader;
    Inject<IScenePreloader> m_scenePreloader;

    std::optional<SltResponse> m_playerResponse;
    SaveData m_saveData;
    Subject<> m_eventCancelled;
    SubscriptionBag m_disposables;
    std::vector<LevelPoolItem> m_levelList;
    std::string m_levelListEventId;
    bool m_isCancelled = false;
    bool m_isInitialSetData = true;
    ClientOperations::LevelCompletionResult m_levelCompletionResult = ClientOperations::LevelCompletionResult::Success;
    // Empty for a level of another kind, null when an SLT level began without an event.
    std::optional<std::string> m_eventIdAtLevelStart;
    std::optional<LevelType> m_loadedLevelType;
    // SLT levels that began to load in this run.
    int m_sltLoadsBegun = 0;
    int m_sltLevelNumber = 0;
    bool m_levelStartedFromPopup = false;
    bool m_shouldClaimMiniReward = false;
};
