#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/operations/IEventManager.h"
#include "backend/responses/EventResponse.h"
#include "backend/responses/EventType.h"
#include "config/items/InventoryItems.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/base/Object.h"
#include "engine/base/TimeSpan.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "services/analytics/AnalyticsManager.h"

class RewardManager;
class ClientOperationManager;
struct Event_OnSceneLoaded;
class IUserPrefs;
class InternalMailbox;
class SkerryService;

namespace Meta {

// All of a live-event manager that does not depend on its kind of record; derive from Meta::EventManager. It keeps the
// kind's events, tells by the server's clock which one is current and which has ended, and asks for their start and end
// to be shown until they have been. Event records are shared with the player state that brought them.
class EventManagerBase : public Object, public IEventManager, public IStartable {
    DESCRIBED(EventManagerBase, Object)

public:
    using EventPointer = std::shared_ptr<EventResponse>;
    using Items = std::vector<InventoryItemStacked>;

    // A kind that overrides this calls it first.
    void OnContextStart() override;

    std::string EventId() const override;
    void SetMockData(bool mockData) override { m_mockData = mockData; }
    bool MockData() const { return m_mockData; }
    bool IsEventActive() const override { return FindEventOnDate() != nullptr; }
    bool IsTokenDoublerActive() const override { return false; }
    bool ShouldParticipatingInEvent() const override { return false; }
    bool IsParticipatingInEvent() const override { return false; }
    bool IsInMetaGameScreen() const { return m_isInMetaGameScreen; }
    bool IsUserInteractionRequired() const;
    bool HasEventToComplete() const { return HaveRewardsToClaim() || FindEndedEvent(); }

    virtual bool CanParticipate(const EventResponse& event) const { return IsEventOnDate(event); }
    // At its very end an event is neither on date nor ended.
    bool IsEventOnDate(const EventResponse& event) const;
    virtual bool HasEventEnded(const EventResponse& event) const { return event.End < Now(); }
    static bool IsEventReadyToStart(const EventResponse& event) { return event.End > 0; }
    // The first event that the player can take part in, and the first that runs now; null for none.
    EventPointer GetCurrentEvent() const { return FindCurrentEvent(); }
    EventPointer GetEventOnDate() const { return FindEventOnDate(); }
    // Zero for no event, and negative once passed.
    TimeSpan GetTimeDurationTillStart(const EventPointer& event) const;
    TimeSpan GetTimeDurationTillEnd(const EventPointer& event) const;
    static DateTime GetEndTimeAsLocalTime(const EventResponse& event);

    // False for no event.
    bool HasEventStartBeenShown(const EventPointer& event) const { return IsStoredUnder(StartShownKey(), event); }
    bool HasEventEndBeenShown(const EventPointer& event) const { return IsStoredUnder(EndShownKey(), event); }
    int GetEventUIScreenOpened() const;
    void OnEventUIScreenOpen();
    virtual void ResetEvent();

    virtual BundleSourceType RewardBundleType() const = 0;
    virtual BundleSourceType CooperativeRewardBundleType() const = 0;
    // The first bundle of each type that belongs to a listed event.
    std::optional<InventoryItemBundle> GetExistingRewardBundle() const;
    std::optional<InventoryItemBundle> GetExistingCooperativeRewardBundle() const;
    bool HaveRewardsToClaim() const;
    virtual bool ShouldHaveRewardsToClaim(const EventResponse& event) const;
    virtual Items GetReachedRewards(const EventResponse& /*event*/) const { return {}; }
    virtual Items GetReachedCooperativeRewards(const EventResponse& /*event*/) const { return {}; }

    // These show nothing. The first two claim the bundles of events that are no longer listed, and count them.
    int ClaimPastEventRewards(BundleSourceType source);
    int ClaimPastEventRewards() { return ClaimPastEventRewards(RewardBundleType()); }
    void ClaimRewardsSilently(const EventResponse& event);
    static std::string GetEventTypeString(EventType type);
    static std::string CreateEventSourceData(const EventResponse& event);

    void SendEventProgressAnalytics(const EventResponse& event, int pointCollected) const;
    void SendEventEndAnalytics(const EventResponse& event) const;

protected:
    std::int64_t Now() const;
    std::string StartShownKey() const { return EventName() + EVENT_START_SHOWN; }
    std::string EndShownKey() const { return EventName() + EVENT_END_SHOWN; }

    // A kind's SetData replaces the list, does its own bookkeeping, and then refreshes.
    const std::vector<EventPointer>& EventList() const { return m_eventsData; }
    void SetEventList(std::vector<EventPointer> events) { m_eventsData = std::move(events); }
    // Takes the first listed event of that id out of the list, without telling the current-event stream.
    bool RemoveEvent(const std::string& id);
    void RefreshCurrentEvent();
    Observable<EventPointer> CurrentEventChanges() const { return m_eventSubject; }
    // The last that the current-event stream told, which may differ from a fresh look until the next refresh.
    EventPointer LatestCurrentEvent() const { return m_eventSubject.LatestOr(nullptr); }

    EventPointer FindEvent(const std::function<bool(const EventResponse&)>& isWanted) const;
    EventPointer FindEventById(const std::string& id) const;
    EventPointer FindEventOnDate() const;
    EventPointer FindEndedEvent() const;
    virtual EventPointer FindCurrentEvent() const;
    virtual EventPointer FindUpcomingEvent() const { return nullptr; }
    // For a flow that is handed an event of another kind than its own: logs the refusal, which the kind of the event
    // follows, and calls back.
    void RefuseEventOfOtherKind(const std::string& refusal, const EventPointer& event, Delegate<> onDone) const;

    virtual void SendEventStartMessage() = 0;
    virtual void SendEventEndMessage(const EventResponse& endedEvent) = 0;

    // What the kind adds to the common parameters, or replaces.
    virtual AnalyticsParameters GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                                    int pointCollected) const;
    virtual AnalyticsParameters GetAnalyticsParametersEndEvent(const EventResponse& event) const;

    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<IUserPrefs> m_userPrefs;
    Inject<RewardManager> m_rewardManager;
    Inject<InternalMailbox> m_mailbox;

private:
    static constexpr const char* EVENT_UI_SCREEN_OPENED = "EventScreenUIOpened";
    static constexpr const char* EVENT_START_SHOWN = "IdStartShown";
    static constexpr const char* EVENT_END_SHOWN = "IdEndShown";

    std::string EventUIScreenKey() const { return EventName() + EVENT_UI_SCREEN_OPENED; }
    bool IsStoredUnder(const std::string& key, const EventPointer& event) const;
    void OnSceneLoaded(const Event_OnSceneLoaded& event);
    void RefreshAfter(TimeSpan span);

    EventPointer EventOf(const InventoryItemBundle& bundle) const;
    std::optional<InventoryItemBundle> FirstBundleOfAnEvent(BundleSourceType source) const;
    // Of that source and the co-operative one. The predicate is given the id of the event that a bundle names, if it
    // can be read.
    int ClaimBundles(BundleSourceType source, const std::function<bool(const std::optional<std::string>&)>& isWanted);

    std::string GetAnalyticsEventName(const EventResponse& event) const;
    static std::string GetAnalyticsEventExtraData(const EventResponse& event);
    AnalyticsParameters CommonAnalyticsParameters(const EventResponse& event) const;

    Inject<SkerryService> m_skerryService;

    // In the server's order.
    std::vector<EventPointer> m_eventsData;
    ReplaySubject<EventPointer> m_eventSubject;
    SubscriptionSlot m_refreshTimer;
    bool m_mockData = false;
    bool m_isInMetaGameScreen = false;
};

} // namespace Meta
