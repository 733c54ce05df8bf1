/*
 * Turns a kind's event list and the server's clock into a stream of the current event, and into
 * requests to show starts and ends. RefreshCurrentEvent is the centre: start-up, its own timer and
 * the loss of the network on the map all lead to it, and a kind calls it after replacing the list.
 * What has been shown is remembered in the user prefs under keys that begin with EventName, while
 * waiting rewards are bundles of the reward manager, matched to events by id. The rest claims such
 * bundles without a popup and sends the analytics.
 */
#include "meta/events/EventManagerBase.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/session/SkerryService.h"
#include "config/build/SceneContainer.h"
#include "core/events/EventManager.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "economy/rewards/RewardManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/IDevice.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

DESCRIBE(Meta::EventManagerBase) {
    INJECTS(m_clientOperationManager, m_userPrefs, m_rewardManager, m_mailbox, m_skerryService);
}

namespace Meta {

namespace {

constexpr const char* CooperativeSuffix = "_co-op";
// So that the moment has safely passed when the timer fires.
constexpr TimeSpan TimerMargin = TimeSpan::FromSeconds(1);

void Send(const std::string& name, AnalyticsParameters parameters, const AnalyticsParameters& ofKind) {
    for (const auto& [key, value] : ofKind) {
        parameters.Set(key, value);
    }
    AnalyticsManager::SendAnalyticEvent(name, std::move(parameters));
}

} // namespace

void EventManagerBase::OnContextStart() {
    // Emits even when the list is empty, so the stream has a latest value from the start.
    RefreshCurrentEvent();
    ::EventManager::Connect(this, &EventManagerBase::OnSceneLoaded);
}

std::string EventManagerBase::EventId() const {
    const EventPointer event = FindCurrentEvent();
    return event ? event->EventId : "";
}

bool EventManagerBase::IsUserInteractionRequired() const {
    // No current event counts as a start not shown, so a kind's ShouldParticipatingInEvent should
    // be true only while there is one.
    return (ShouldParticipatingInEvent() && !HasEventStartBeenShown(FindCurrentEvent())) || HasEventToComplete();
}

std::int64_t EventManagerBase::Now() const {
    return m_clientOperationManager->ServerUTCTime();
}

bool EventManagerBase::IsEventOnDate(const EventResponse& event) const {
    const std::int64_t now = Now();
    // The start is included and the end is not: for 1000 to 2000, the moments 1000 and 1999 are on
    // date and 2000 is not. HasEventEnded turns true at 2001.
    return event.Start <= now && now < event.End;
}

TimeSpan EventManagerBase::GetTimeDurationTillStart(const EventPointer& event) const {
    return event ? DateTime::FromUnixMilliseconds(event->Start) - DateTime::FromUnixMilliseconds(Now()) : TimeSpan();
}

TimeSpan EventManagerBase::GetTimeDurationTillEnd(const EventPointer& event) const {
    return event ? DateTime::FromUnixMilliseconds(event->End) - DateTime::FromUnixMilliseconds(Now()) : TimeSpan();
}

DateTime EventManagerBase::GetEndTimeAsLocalTime(const EventResponse& event) {
    // Shifted by the device's offset, so it is for display and not for comparing with Now: with an
    // offset of 120, an end at 10:00 UTC reads 12:00.
    return DateTime::FromUnixMilliseconds(event.End).AddMinutes(Device::Current().Profile().utcOffsetMinutes);
}

bool EventManagerBase::IsStoredUnder(const std::string& key, const EventPointer& event) const {
    // A key holds one id, so storing another event's id makes the earlier event count as not
    // shown. Until the prefs are ready, nothing counts as shown.
    return event && m_userPrefs->IsInit() && m_userPrefs->GetString(key) == event->EventId;
}

int EventManagerBase::GetEventUIScreenOpened() const {
    return m_userPrefs->GetInt(EventUIScreenKey());
}

void EventManagerBase::OnEventUIScreenOpen() {
    m_userPrefs->SetInt(EventUIScreenKey(), GetEventUIScreenOpened() + 1);
}

void EventManagerBase::ResetEvent() {
    // Only the count starts over; the shown marks hold an event's id and so do not match a new
    // event.
    m_userPrefs->SetInt(EventUIScreenKey(), 0);
}

void EventManagerBase::RefreshCurrentEvent() {
    // Dropped first, because a new timer is set only for a current or an upcoming event; an old
    // one would otherwise still fire for an event that is gone.
    m_refreshTimer.Clear();
    const EventPointer current = FindCurrentEvent();
    // Emitted before the messages go out, so that whoever handles them finds LatestCurrentEvent up
    // to date.
    m_eventSubject.Emit(current);

    if (current) {
        // An event with 60 seconds left is looked at again after 61, when it is past its end and
        // HasEventEnded holds; at the exact end it would not yet.
        RefreshAfter(GetTimeDurationTillEnd(current));
        // Repeated at each refresh until the event's id is stored as shown.
        if (!HasEventStartBeenShown(current)) SendEventStartMessage();
    } else if (const EventPointer upcoming = FindUpcomingEvent()) {
        RefreshAfter(GetTimeDurationTillStart(upcoming));
    }
    // Independent of the current event, so one refresh can ask for both a start and an end. The
    // shown test is needed again here, since FindEndedEvent also returns an event with a waiting
    // reward whose end has been shown.
    if (const EventPointer ended = FindEndedEvent(); ended && !HasEventEndBeenShown(ended)) SendEventEndMessage(*ended);
}

void EventManagerBase::RefreshAfter(TimeSpan span) {
    m_refreshTimer = After(this, RealSeconds(span + TimerMargin), [this] { RefreshCurrentEvent(); });
}

// Without a network there are no events on the map; the next player state brings them back.
void EventManagerBase::OnSceneLoaded(const Event_OnSceneLoaded& event) {
    m_isInMetaGameScreen = event.sceneName == SceneContainer::MapSceneName;
    if (m_isInMetaGameScreen && m_skerryService->InternetReachability().Value() == NetworkReachability::NotReachable) {
        m_eventsData.clear();
        // Has to follow the clearing: it tells the stream about the change and drops the timer
        // that was set for the old list.
        RefreshCurrentEvent();
    }
}

auto EventManagerBase::FindEvent(const std::function<bool(const EventResponse&)>& isWanted) const -> EventPointer {
    // The first match in list order wins. Entries are dereferenced without a test, so the list
    // must not hold null.
    const auto event =
        std::ranges::find_if(m_eventsData, [&](const EventPointer& listed) { return isWanted(*listed); });
    return event == m_eventsData.end() ? nullptr : *event;
}

auto EventManagerBase::FindEventById(const std::string& id) const -> EventPointer {
    return FindEvent([&id](const EventResponse& event) { return event.EventId == id; });
}

bool EventManagerBase::RemoveEvent(const std::string& id) {
    const auto event =
        std::ranges::find_if(m_eventsData, [&id](const EventPointer& listed) { return listed->EventId == id; });
    if (event == m_eventsData.end()) return false;
    m_eventsData.erase(event);
    return true;
}

auto EventManagerBase::FindEventOnDate() const -> EventPointer {
    return FindEvent([this](const EventResponse& event) { return IsEventOnDate(event); });
}

auto EventManagerBase::FindCurrentEvent() const -> EventPointer {
    // CanParticipate can be overridden, so this may be null while FindEventOnDate finds an event.
    return FindEvent([this](const EventResponse& event) { return CanParticipate(event); });
}

// An event counts as ended while a reward of it waits, and otherwise only if the player saw its start.
auto EventManagerBase::FindEndedEvent() const -> EventPointer {
    // Waiting rewards come before the dates, and the player's own before the co-operative one.
    // Neither look-up asks whether the event is over or its end has been shown.
    if (const auto bundle = GetExistingRewardBundle()) return EventOf(*bundle);
    if (const auto bundle = GetExistingCooperativeRewardBundle()) return EventOf(*bundle);

    const auto ended = std::ranges::find_if(m_eventsData, [this](const EventPointer& event) {
        return HasEventEnded(*event) && HasEventStartBeenShown(event) && !HasEventEndBeenShown(event);
    });
    return ended == m_eventsData.end() ? nullptr : *ended;
}

auto EventManagerBase::EventOf(const InventoryItemBundle& bundle) const -> EventPointer {
    if (bundle.Id.empty()) return nullptr;

    // For an event "e7", the bundle of RewardBundleType has the id "e7", and one from any other
    // source "e7_co-op".
    const std::string suffix = bundle.Source == RewardBundleType() ? "" : CooperativeSuffix;
    return FindEvent([&](const EventResponse& event) { return event.EventId + suffix == bundle.Id; });
}

std::optional<InventoryItemBundle> EventManagerBase::FirstBundleOfAnEvent(BundleSourceType source) const {
    if (m_eventsData.empty()) return std::nullopt;

    // Bundles whose event is not listed are passed over here; ClaimPastEventRewards is what
    // collects them.
    for (const InventoryItemBundle& bundle : m_rewardManager->GetExistingRewardBundles(source)) {
        if (EventOf(bundle)) return bundle;
    }
    return std::nullopt;
}

std::optional<InventoryItemBundle> EventManagerBase::GetExistingRewardBundle() const {
    return FirstBundleOfAnEvent(RewardBundleType());
}

std::optional<InventoryItemBundle> EventManagerBase::GetExistingCooperativeRewardBundle() const {
    return FirstBundleOfAnEvent(CooperativeRewardBundleType());
}

bool EventManagerBase::HaveRewardsToClaim() const {
    // A bundle without items is nothing to claim, though FindEndedEvent still takes its event as
    // ended.
    const auto hasItems = [](const std::optional<InventoryItemBundle>& bundle) { return bundle && !bundle->IsEmpty(); };
    return hasItems(GetExistingCooperativeRewardBundle()) || hasItems(GetExistingRewardBundle());
}

bool EventManagerBase::ShouldHaveRewardsToClaim(const EventResponse& event) const {
    // Judged by what the event's progress has reached, not by the bundles that exist. Both lists
    // are empty unless a kind overrides them.
    return !GetReachedRewards(event).empty() || !GetReachedCooperativeRewards(event).empty();
}

int EventManagerBase::ClaimPastEventRewards(BundleSourceType source) {
    // A bundle whose event id cannot be read counts as past too. Call this only once the list is
    // filled: with an empty list, every bundle of the two sources matches, even that of a running
    // event.
    return ClaimBundles(source, [this](const std::optional<std::string>& id) { return !id || !FindEventById(*id); });
}

void EventManagerBase::ClaimRewardsSilently(const EventResponse& event) {
    // An unreadable id equals no event's id, so such a bundle is left alone.
    ClaimBundles(RewardBundleType(), [&event](const std::optional<std::string>& id) { return id == event.EventId; });
}

int EventManagerBase::ClaimBundles(BundleSourceType source,
                                   const std::function<bool(const std::optional<std::string>&)>& isWanted) {
    // The ids are gathered first, so that nothing is claimed while the manager's bundles are being
    // walked. The source must not be the co-operative one itself, or each match would be listed
    // and counted twice.
    std::vector<std::string> bundleIds;
    for (const BundleSourceType each : {source, CooperativeRewardBundleType()}) {
        for (const InventoryItemBundle& bundle : m_rewardManager->GetExistingRewardBundles(each)) {
            const auto data = TryFromJsonText<EventRewardSourceData>(bundle.SourceData);
            if (isWanted(data ? std::optional(data->EventId) : std::nullopt)) bundleIds.push_back(bundle.Id);
        }
    }
    for (const std::string& id : bundleIds) {
        m_rewardManager->ClaimReward(id);
    }
    return static_cast<int>(bundleIds.size());
}

std::string EventManagerBase::GetEventTypeString(EventType type) {
    switch (type) {
        case EventType::END_GAME: return "EndGame";
        case EventType::COLLECTION: return "Collection";
        case EventType::BONFIRE: return "Bonfire";
        case EventType::SHOP: return "Shop";
        case EventType::SINGLE_PLAYER: return "SinglePlayer";
        case EventType::SLT: return "SLT";
        case EventType::TEAM_VS_TEAM: return "TeamVsTeam";
        case EventType::RACE_EVENT: return "RaceEvent";
        default: return "";
    }
}

std::string EventManagerBase::CreateEventSourceData(const EventResponse& event) {
    // ClaimBundles reads the EventId back from this text to tell which event a bundle belongs to.
    EventRewardSourceData data;
    data.EventId = event.EventId;
    data.EventType = GetEventTypeString(event.Type);
    return ToJsonText(data);
}

void EventManagerBase::SendEventProgressAnalytics(const EventResponse& event, int pointCollected) const {
    Send("event_progress", CommonAnalyticsParameters(event),
         GetAnalyticsParametersProgressEvent(event, pointCollected));
}

void EventManagerBase::SendEventEndAnalytics(const EventResponse& event) const {
    AnalyticsParameters parameters = CommonAnalyticsParameters(event);
    // Read from the stored count, so this must be sent before ResetEvent sets it to 0.
    parameters.Set("event_screen_opened", ToText(GetEventUIScreenOpened()));
    Send("event_complete", std::move(parameters), GetAnalyticsParametersEndEvent(event));
}

AnalyticsParameters EventManagerBase::GetAnalyticsParametersProgressEvent(const EventResponse&, int) const {
    return {};
}

AnalyticsParameters EventManagerBase::GetAnalyticsParametersEndEvent(const EventResponse&) const {
    return {};
}

std::string EventManagerBase::GetAnalyticsEventName(const EventResponse& event) const {
    // These names are separate from those of GetEventTypeString: COLLECTION is "Collection" there,
    // but shares "bonfire" with BONFIRE here. SINGLE_PLAYER takes the manager's own name, so that
    // its kinds can be told apart.
    switch (event.Type) {
        case EventType::END_GAME: return "eoc";
        case EventType::COLLECTION:
        case EventType::BONFIRE: return "bonfire";
        case EventType::SINGLE_PLAYER: return Strings::ToLower(EventName());
        case EventType::SLT: return "slt";
        case EventType::TEAM_VS_TEAM: return "tvt";
        case EventType::RACE_EVENT: return "zarro_rally";
        default: return "";
    }
}

std::string EventManagerBase::GetAnalyticsEventExtraData(const EventResponse& event) {
    return event.EventSkinConfiguration ? event.EventSkinConfiguration->skin : "";
}

AnalyticsParameters EventManagerBase::CommonAnalyticsParameters(const EventResponse& event) const {
    // The start time goes out as the text of its Unix milliseconds.
    return {{"event_name", GetAnalyticsEventName(event)},
            {"event_sub_name1", GetAnalyticsEventExtraData(event)},
            {"event_id", event.EventId},
            {"event_start_time", ToText(event.Start)}};
}

void EventManagerBase::RefuseEventOfOtherKind(const std::string& refusal, const EventPointer& event,
                                              Delegate<> onDone) const {
    // The refusal has to end with an opening quote, as the kind and a closing quote follow it:
    // "... '" becomes "... 'Shop', but supplied it to ...".
    const std::string kind = event ? GetEventTypeString(event->Type) : "null";
    Debug::LogError(refusal + kind + "', but supplied it to '" + GetTypeInfo().Name() + "'");
    // Called even though nothing was shown, so that a caller waiting for the flow can go on.
    onDone();
}

} // namespace Meta
