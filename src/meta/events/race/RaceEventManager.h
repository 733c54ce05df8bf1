#pragma once

#include <memory>
#include <string>

#include "backend/operations/IRaceEventManager.h"
#include "backend/responses/RaceEventResponse.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/MetaEventManager.h"

class CoreProgressBase;
class IAddressableCache;
class Inventory;
class RaceEventAssetReferences;
struct Event_OnTransitionStarted;

// The race: in each tier the player races four simulated opponents through a number of levels, and the first three
// places win the tier's chest and go up a tier. The server keeps the progress and grants the chests; the opponents run
// on this device, from the race's numbers and the server's clock.
class RaceEventManager : public Meta::EventManager<RaceEventResponse>, public IDisposable, public IRaceEventManager {
    DESCRIBED(RaceEventManager, Meta::EventManagerBase)

public:
    // The marker of the race's first tutorial, during which its popups stay away.
    static constexpr const char* EVENT_TUTORIAL_MARKER = "ZARRO_RALLY_FTUE";

    void OnContextStart() override;
    void Dispose() override;

    std::string EventName() const override { return "RaceEvent"; }
    int CurrentEventScore() const override { return 0; }
    void SetData(const PlayerStateResponseBase& state) override;
    bool IsTokenDoublerActive() const override { return false; }
    bool ShouldParticipatingInEvent() const override;
    bool CanParticipate(const EventResponse& event) const override;
    BundleSourceType RewardBundleType() const override { return BundleSourceType::None; }
    BundleSourceType CooperativeRewardBundleType() const override { return BundleSourceType::None; }
    Event GetEvent(const std::string& id) const override { return EventManager::GetEvent(id); }
    Event GetCurrentEvent() const override { return EventManager::GetCurrentEvent(); }

    // Only the values sent after subscribing.
    Observable<Event> TierConcludedObservable() const { return m_tierConcluded; }
    Observable<Event> TierStartedObservable() const { return m_raceStarted; }
    Observable<Event> RaceJoinedObservable() const { return m_raceJoined; }

    // These throw std::invalid_argument for a missing race.
    bool IsEventJoined(const Event& evt) const;
    bool IsCurrentTierStarted(const Event& evt) const;
    bool IsCurrentTierConcluded(const Event& evt) const;
    int CurrentTierIndex(const Event& evt) const;
    // Whether a tier's chest of this race waits in the inventory.
    bool EventHasUnclaimedRewards(const Event& evt) const;
    bool EventHasActions(const Event& evt) const;
    // The race whose tier chest waits, the one that ends first; null when none does.
    Event GetEventWithUnclaimedRewards() const;
    // The player state has returned to the map and the tier's race is over, but it is not concluded yet.
    bool ShouldAutoOpenPopup(const Event& evt) const;

    // Each sends its operation, waits for the server, and gives the race as the server now has it, or null.
    Observable<Event> JoinEvent(const Event& evt);
    Observable<Event> StartNewTier(const Event& evt);
    Observable<Event> ConcludeTier(const Event& evt);
    void CompleteEvent(const Event& evt) const;

    // For the client operations of the same names, when they apply.
    void OnEventJoined(const std::string& eventId) override;
    void OnTierStarted(const std::string& eventId) override;
    void OnTierConcluded(const std::string& eventId) override;

    // The opponents' simulation, by the server's clock.
    int GetTotalCompletionTimeForOpponent(int opponent, const Event& evt) const;
    int GetCurrentLevelForOpponent(int opponent, const Event& evt) const;
    int GetLevelTimeForOpponent(int level, int opponent, const Event& evt) const;
    int GetPlacement(const Event& evt) const;
    bool PlayerHasFinishedTheRace(const Event& evt) const;
    bool OpponentsHaveFinishedTheRace(const Event& evt) const;
    bool HasCurrentRaceEnded(const Event& evt) const;
    bool IsRaceOngoing(const Event& evt) const;
    bool PlayerMissedTheRace(const Event& evt) const;

private:
    EventPointer FindCurrentEvent() const override;
    void SendEventStartMessage() override;
    void SendEventEndMessage(const EventResponse& /*endedEvent*/) override {}
    AnalyticsParameters GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                            int pointCollected) const override;
    AnalyticsParameters GetAnalyticsParametersEndEvent(const EventResponse& event) const override;

    static const RaceEventResponse& Checked(const Event& evt);
    template <class Operation>
    Observable<Event> SendAndFetch(const Event& evt);
    void OnLevelCompleted();
    void OnTransitionStarted(const Event_OnTransitionStarted& transition);
    Event CurrentRaceOf(const std::string& eventId) const;

    Inject<CoreProgressBase> m_coreProgress;
    Inject<Inventory> m_inventory;
    Inject<RaceEventAssetReferences> m_raceEventAssets;
    Inject<IAddressableCache> m_addressableCache;

    SubscriptionBag m_disposables;
    Subject<Event> m_tierConcluded;
    Subject<Event> m_raceStarted;
    Subject<Event> m_raceJoined;
    bool m_disposed = false;
};
