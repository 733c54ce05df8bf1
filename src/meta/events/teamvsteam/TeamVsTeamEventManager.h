#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/operations/ITeamVsTeamEventManager.h"
#include "backend/responses/Team.h"
#include "backend/responses/TeamVsTeamEventResponse.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/base/TimeSpan.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/MetaEventManager.h"
#include "meta/events/teamvsteam/TeamVsTeamLocalProgress.h"

class CoreProgressBase;
class Inventory;
class MetaGameParameters;
struct Event_OnTransitionStarted;
struct Event_OnStartLoadingLevel;

// The tug of war between two sides, in rounds of fixed length (a round is also called a day). In each round the player
// answers the round's question, which puts them on side A or B; levels won in the round earn tokens for that side, two
// while the token doubler lasts. The server scores the sides, pays the winners of each round and everyone at the end.
class TeamVsTeamEventManager : public Meta::EventManager<TeamVsTeamEventResponse>, public ITeamVsTeamEventManager {
    DESCRIBED(TeamVsTeamEventManager, Meta::EventManagerBase)

public:
    static constexpr const char* EVENT_ON_KEY = "TeamVsTeamOn";
    static constexpr const char* EVENT_TUTORIAL_KEY = "TUTORIAL_TVT_EVENT_FTUE";
    static constexpr const char* EVENT_TUTORIAL_MARKER = "TVT_FTUE";
    static constexpr const char* LOCAL_PROGRESS_KEY = "TeamVsTeamProgress";
    static constexpr int DATA_EXPIRATION_TIME_SEC = 3;
    static constexpr const char* CompletionBundleSuffix = "completion";

    void OnContextStart() override;
    void SetData(const PlayerStateResponseBase& state) override;

    std::string EventName() const override { return "TeamVsTeam"; }
    BundleSourceType RewardBundleType() const override { return BundleSourceType::TeamVsTeamEventCompletion; }
    BundleSourceType CooperativeRewardBundleType() const override { return BundleSourceType::None; }
    int CurrentEventScore() const override;
    bool IsTokenDoublerActive() const override { return m_tokenDoublerSubject.Value(); }
    bool IsParticipatingInEvent() const override { return IsEventJoined(GetCurrentEvent()); }
    bool ShouldParticipatingInEvent() const override { return IsEventUnlocked(GetCurrentEvent()); }
    // Only once the server has granted its completion reward.
    bool HasEventEnded(const EventResponse& event) const override;
    Event GetEvent(const std::string& id) const override { return EventManager::GetEvent(id); }
    Event GetCurrentEvent() const override { return EventManager::GetCurrentEvent(); }

    // Rounds. A round's length of 0 makes every round the first.
    int GetCurrentRewardDay(const Event& event) const override;
    int GetDay(const Event& event, std::int64_t time) const;
    // The round of the server's last score.
    int GetScoreDay(const Event& event) const;
    // The day of the last reward listed, by position.
    static int GetLastRewardDay(const Event& event);
    // Whole rounds from now to the end.
    int GetRemainingDays(const Event& event) const;
    int GetJoinDay(const Event& event) const;
    bool WasJoined(const Event& event, int day) const;
    TimeSpan GetTimeDurationTillNextReward(const Event& event) const;
    // Until that round ends; never negative.
    TimeSpan GetTimeDurationTillNextReward(const Event& event, int day) const;

    static bool IsEventJoined(const Event& event) { return event && event->Progress; }
    // Joining closes the cool-down before the end.
    bool CanJoin(const Event& event) const;
    bool IsEventUnlocked(const Event& event) const override;
    TvT::Team GetTeam() const;
    TvT::Team GetLocalTeamForRound(const std::string& eventId, int round);
    // True when the event's popups need fresh data from the server first.
    bool IsDataExpired(const Event& event) const;
    TimeSpan TimeSinceLastDataSync() const;

    bool HalloweenEventEnabled() const;
    bool ChristmasEventEnabled() const;
    bool AnyEventEnabled() const override { return HalloweenEventEnabled() || ChristmasEventEnabled(); }
    // Nothing in the game sets it.
    static bool IsEventOnInUI();
    Observable<TvT::Team> OnJoinAsObservable() const { return m_onJoinSubject; }

    // Null when there is none.
    static const TeamVsTeamEventResponse::PromptAndResponses* GetPromptAndResponses(const Event& event, int round);
    static std::string GetPromptText(const Event& event, const TeamVsTeamEventResponse::PromptAndResponses* prompt);
    static std::string GetResponseText(const Event& event, const TeamVsTeamEventResponse::PromptAndResponses* prompt,
                                       TvT::Team team);
    static const std::vector<InventoryItemStacked>* GetRewards(const Event& event, int day);

    // Joining, and the side of each later round. Both are applied even when already recorded.
    void JoinEvent(const std::string& eventId, TvT::Team team, int round, int maxRound);
    void OnEventJoined(const std::string& eventId, int team, int round, int maxRound, std::int64_t joinTime) override;
    void SetTeam(const std::string& eventId, TvT::Team team, int round);
    void OnTeamSet(const std::string& eventId, int team, int round) override;

    void StartEvent(const Event& event, Delegate<> onDone);
    Observable<> ShowEventStartPopup(const Event& event);

    // The record on the device.
    void LoadLocalProgress();
    void SaveLocalProgress();
    void DeleteLocalProgress();
    bool HasLocalProgress(const std::string& eventId) const;
    // Null unless it belongs to that event.
    TeamVsTeamLocalProgress* GetLocalProgress(const std::string& eventId);
    bool HasAnyLocalProgress() const { return !Local().eventId.empty(); }
    int GetActiveRound(const std::string& eventId) const override;
    // Only ever forward.
    void SetActiveRound(const std::string& eventId, int round);
    int GetLocalProgressDay(const std::string& eventId) const;
    bool IsDayCompleted(const std::string& eventId, int day) const;
    void CompleteDay(const std::string& eventId, int day);
    bool IsDayResolved(const std::string& eventId, int day) const;
    void ResolveDay(const std::string& eventId, int day);
    int GetLastRegisteredRound(const std::string& eventId);
    // Hands out the stored score in every case, and says whether it is that day's.
    bool GetLocalTugOfWarScore(const std::string& eventId, int day, int& score) const;
    void SetTugOfWarScore(const std::string& eventId, int day, int score);
    bool GetCachedPlayerScore(const std::string& eventId, const std::string& playerTag, int& score) const;
    // How far the member has gone since last seen. Not saved: the caller saves once it has shown the gains.
    int UpdatePlayerScoreCache(const std::string& eventId, const TeamVsTeamMember& member);
    void SaveGroupData(const std::string& eventId, const TeamVsTeamEventProgress& progress);

    // Tokens.
    void OnLevelCompleted(const std::string& eventId);
    int GetLatestCollectedTokens(const std::string& eventId) const;
    void OnCollectedTokensVisualized(const std::string& eventId, int amount);
    void OnBackToLobby(const Event_OnTransitionStarted& transition);

    // The token doubler, a timed item.
    bool HasTokenDoubler() const override;
    DateTime GetTokenDoublerLocalEndTime() const override;
    void CheckTokenDoublerStatus();
    const ReactiveValue<bool>& TokenDoublerActive() const override { return m_tokenDoublerSubject; }
    void OnPurchaseBegin();
    void OnPurchaseCompleted();

    // Rewards: a bundle "<event>_<round>" for each round won, and "<event>_completion" at the end.
    static bool ParseRoundRewardBundleId(const InventoryItemBundle& bundle, std::string& eventId, int& roundId);
    static bool ParseCompletionBundleId(const InventoryItemBundle& bundle, std::string& eventId);
    std::optional<InventoryItemBundle> FindExistingRoundRewardBundle(const std::string& eventId, int day) const;
    std::map<int, InventoryItemBundle> GetExistingRoundRewardBundles(const std::string& eventId) const;
    std::optional<InventoryItemBundle> FindExistingCompletionBundle(const std::string& eventId) const;
    void ClaimRewardBundle(const std::optional<InventoryItemBundle>& bundle);
    const TeamVsTeamEventResponse::CompletionRewardItem* GetCompletionReward(const Event& event) const;
    bool HasUnclaimedRewards(const Event& event) const;
    bool HasUnresolvedRound(const Event& event) const override;
    void UpdateProgress(const Event& event, TvT::Team winnerTeam);
    std::vector<Event> PastEvents() const;
    int ClaimPastEventRewards();
    void CompleteEvent(const Event& event, Delegate<> onDone);
    // Its close stream; once that ends, claimed tells whether the player took the rewards.
    Observable<> ShowEventEndPopup(const Event& event, std::shared_ptr<const bool>& claimed);

    AnalyticsParameters GetBaseAnalyticsData(const EventResponse& event) const;

protected:
    void SendEventStartMessage() override;
    void SendEventEndMessage(const EventResponse& endedEvent) override;
    AnalyticsParameters GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                            int pointCollected) const override;
    AnalyticsParameters GetAnalyticsParametersEndEvent(const EventResponse& event) const override;

private:
    std::int64_t RoundLength(const EventResponse& event) const;
    std::int64_t RoundOf(const EventResponse& event, std::int64_t time) const;
    void RebuildFromServer(const Event& event, const std::vector<Event>& events);
    // The record of the save file's player.
    TeamVsTeamLocalProgress& Local() const;
    const TeamVsTeamLocalProgress* OwnProgress(const std::string& eventId) const;
    TeamVsTeamLocalProgress* OwnProgress(const std::string& eventId);
    double TokenDoublerSecondsLeft() const;

    Inject<CoreProgressBase> m_coreProgress;
    Inject<Inventory> m_inventory;
    Inject<MetaGameParameters> m_metaGameParameters;

    Subject<TvT::Team> m_onJoinSubject;
    ReactiveValue<bool> m_tokenDoublerSubject{false};
    SubscriptionBag m_tokenDoublerCheck;
    mutable TeamVsTeamLocalProgress m_localProgress;
    // The player whose save file the record was read from; empty until one was.
    mutable std::string m_progressUserId;
    std::int64_t m_lastDataSyncTime = 0;
    std::set<std::string> m_claimedBundleIds;
    // The event that the level being played counts for; empty when none.
    std::string m_levelEventId;
    bool m_levelStarted = false;
};
