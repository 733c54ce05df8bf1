#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/operations/IEndGameEventManager.h"
#include "backend/responses/LeagueEventResponse.h"
#include "config/items/InventoryItems.h"
#include "core/util/rules/LevelType.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "meta/events/LeaderboardEventManager.h"
#include "meta/events/endgame/CooperativeRewardsStatus.h"
#include "services/analytics/AnalyticsManager.h"

class CoreProgressBase;
struct EventResponse;
class ILevelContentManager;
struct LevelPoolItem;
class LevelPoolManager;
class NotificationsConfig;
struct PlayerStateResponseBase;

namespace CommonCore {
class CoreManagerBase;
}

// The event for players who have finished the saga: they replay its levels, a point for each. It also owns the saga's
// cap, which it keeps in the save file for playing offline.
class EndGameEventManager : public LeaderboardEventManager<EndGameEventResponse>, public IEndGameEventManager {
    DESCRIBED(EndGameEventManager, LeaderboardEventManagerBase)

public:
    static constexpr const char* END_GAME_EVENT_MAX_LEVEL_SAGA = "EndGameMaxLevelSaga";
    static constexpr const char* END_GAME_EVENT_COOPERATIVE_REWARDS_CLAIMED = "EndGameEventCooperativeRewardsClaimed";

    // The saga levels at which events open.
    struct MaxSagaLevel {
        DESCRIBED(MaxSagaLevel)

        std::vector<int> LevelList;
    };

    void OnContextStart() override;
    void SetData(const PlayerStateResponseBase& state) override;

    std::string EventName() const override { return "EndGame"; }
    BundleSourceType RewardBundleType() const override { return BundleSourceType::EndGameEvent; }
    BundleSourceType CooperativeRewardBundleType() const override { return BundleSourceType::EndGameEventCoOp; }
    Event GetCurrentEvent() const override { return LeaderboardEventManager<EndGameEventResponse>::GetCurrentEvent(); }
    Event GetParticipatingEvent() const override {
        return LeaderboardEventManager<EndGameEventResponse>::GetParticipatingEvent();
    }
    Event GetEndedEvent() const override { return LeaderboardEventManager<EndGameEventResponse>::GetEndedEvent(); }
    bool HasEventEndBeenShown(const EventPointer& event) const override {
        return Meta::EventManagerBase::HasEventEndBeenShown(event);
    }

    // The last level of the saga.
    int GetCachedMaxSagaLevel() const;
    bool HasReachedMaxSagaLevel() const override;
    // Without an event, a level that nobody reaches.
    static int GetMaxSagaLevel(const Event& event);
    // The cap of the earliest event that has not ended, or -1.
    int GetLevelRequirement() const;

    bool CanParticipate(const EventResponse& event) const override;
    bool ShouldParticipatingInEvent() const override;
    bool IsParticipatingInEvent() const override;
    bool IsParticipatingInEvent(int sagaLevel) const;
    bool IsEndGameScreenMode() const;

    int CurrentEventScore() const override;
    // The levels won in the current event.
    int LevelCount() const override;
    int Seed() const;
    // The number of the saga level to play next, the same until it is won. Start no level on 0: there is none.
    int GetNextLevelIndex() override;
    // Counts one won level.
    void UpdateProgress() override;

    // Each calls back once, when the player has seen what there was to show.
    void JoinEvent(Delegate<> onDone);
    void CompleteEvent(Delegate<> onDone);
    static void CancelNotification();
    void ResetEvent() override;

    bool ShouldHaveRewardsToClaim(const EventResponse& event) const override;
    Items GetReachedCooperativeRewards(const EventResponse& event) const override;
    static int GetMaxCooperativeThreshold(const EndGameEventResponse& event);
    bool IsCooperativeRewardClaimed(std::size_t index) const { return m_cooperativeRewardsStatus.IsClaimed(index); }
    void SetCooperativeRewardStatus(std::size_t index);

private:
    int SagaLevel() const;
    void SetupOffline() const;
    void StoreCaps();
    void LeaveEndGameScreenIfOver();
    // Turns the map to the challenge's screen when the player takes part and it shows the saga's, as it does after a
    // spell offline in which the events were unknown.
    void ReturnToEndGameScreenIfTakingPart();
    void OnLevelCompleted();
    Event Earliest(const std::function<bool(const EndGameEventResponse&)>& isWanted) const;

    EventPointer FindUpcomingEvent() const override;
    void SendEventStartMessage() override;
    void SendEventEndMessage(const EventResponse& endedEvent) override;

    Routine Join(Event event);
    bool ShouldJoin(int sagaLevel) const;
    void TryJoinEndGameEvent(int sagaLevel);
    void UpdateProgressInternal(int scoreGain);
    Routine Complete(Event event);
    Routine HandleLeaderboardsRewardOnComplete(Event event);
    Task<bool> FetchRewards(Event event);
    void ResetCooperativeRewardsStatus(const Event& event);
    void SaveCooperativeRewardsStatus();

    AnalyticsParameters GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                            int pointCollected) const override;
    AnalyticsParameters GetAnalyticsParametersEndEvent(const EventResponse& event) const override;

    Inject<CoreProgressBase> m_coreProgress;
    Inject<ILevelContentManager> m_levelContentManager;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<LevelPoolManager> m_levelPoolManager;
    Inject<NotificationsConfig> m_notificationsConfig;

    CooperativeRewardsStatus m_cooperativeRewardsStatus;
    // The level that was last handed out.
    std::shared_ptr<LevelPoolItem> m_currentLevelPoolItem;
    std::optional<LevelType> m_loadedLevelType;
};
