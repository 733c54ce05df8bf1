/*
 * Carries a collection event from arrival through joining to its end, for whichever kind derives
 * from it. Incoming state replaces the event list and refreshes the current event, and events are
 * filtered by the kind's name and the player's saga level. Joining schedules the end reminder and
 * shows the start popup; completing fetches owed rewards, shows the end popup and then clears the
 * event. The ids of the events whose start and end were shown go into the prefs, and each is
 * written only after its popup is done.
 */
#include "meta/events/collection/CollectionEventManager.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/responses/PlayerStateResponse.h"
#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "core/events/records/NotificationEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/async/Task.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "services/notifications/NotificationsConfig.h"

DESCRIBE(CollectionEventManager) {
    INJECTS(m_coreProgress, m_notificationConfig);
}

namespace {

// How often the server is asked for rewards that are due, before the end is shown without them.
constexpr int MaxCompletionAttempts = 3;

} // namespace

void CollectionEventManager::OnContextStart() {
    Super::OnContextStart();
    ClaimPastEventRewards();
}

// Every kind of collection event arrives in one list; each manager picks its own.
void CollectionEventManager::SetData(const PlayerStateResponseBase& state) {
    SetEvents(state.CollectionEvent);
    // Must follow SetEvents, so that the current event is chosen from the new list.
    RefreshCurrentEvent();
}

int CollectionEventManager::CurrentEventScore() const {
    const Event event = GetCurrentEvent();
    return event ? event->Progress.Score : 0;
}

bool CollectionEventManager::IsOfKindAndUnlocked(const CollectionEventResponse& event) const {
    // The kind comes from the virtual EventName(), so each derived manager filters for itself. The
    // level bound is inclusive: an event that requires level 30 is open at level 30.
    return event.EventType == EventName() && m_coreProgress->CurrentSagaLevel() >= event.RequiredSagaLevel;
}

bool CollectionEventManager::CanParticipate(const EventResponse& event) const {
    return IsEventOnDate(event) && IsOfKindAndUnlocked(Own(event));
}

// The earliest to start; of two that start together, the first listed.
auto CollectionEventManager::FindUpcomingEvent() const -> EventPointer {
    const std::int64_t now = Now();
    Event upcoming;
    for (const Event& event : Events()) {
        // The strict comparison keeps the first of equals: at time 200, starts of 500, 300 and 300
        // give the second event. One that starts exactly now is no longer upcoming. If nothing
        // fits, the result is null.
        if (now < event->Start && IsOfKindAndUnlocked(*event) && (!upcoming || event->Start < upcoming->Start)) {
            upcoming = event;
        }
    }
    return upcoming;
}

void CollectionEventManager::JoinEvent(const Event& event, Delegate<> onDone) {
    if (!event) {
        Debug::LogError("Trying to join " + EventName() + " event but event was null");
        return onDone();
    }
    if (!CanParticipate(*event)) {
        Debug::LogError("Trying to join " + EventName() + ":" + event->EventId + " event but it is not allowed");
        return onDone();
    }
    // Every early exit still calls onDone, since the caller waits for it to go on. This one comes
    // after the permission check, so a closed event is logged even if its start was shown before.
    if (HasEventStartBeenShown(event)) return onDone();

    if (!EventEndNotificationId().empty()) {
        NotificationRequestEvent reminder;
        reminder.NotificationId = EventEndNotificationId();
        reminder.DeliveryTime =
            GetEndTimeAsLocalTime(*event).AddMinutes(-m_notificationConfig->Data().MinutesBeforeEndNotification);
        ::EventManager::Send(reminder);
    }
    ShowEventStartPopup().SubscribeToCompletion(this, [this, event, onDone] {
        // Stored only on completion, so a popup that is cut short does not count as shown.
        m_userPrefs->SetString(StartShownKey(), event->EventId);
        onDone();
    });
}

void CollectionEventManager::CompleteEvent(const Event& event, Delegate<> onDone) {
    Complete(event).AsObservable().Subscribe(this, onDone);
}

// Asks the server for a reward that it still owes, a few times. Unreached, it leaves the end for another visit; if it
// answers without the reward, the end is shown as it stands.
Routine CollectionEventManager::Complete(Event event) {
    // Taking the event by value lets the routine keep it alive across its waits. An event that is
    // missing, still running or already shown ends here without any popup.
    if (!event || !HasEventEnded(*event) || HasEventEndBeenShown(event)) co_return;

    // Asks only while a reward is due and has not arrived. If the first answer brings it, the loop
    // stops after one request; if none does, it gives up after three.
    for (int attempt = 0; attempt < MaxCompletionAttempts && ShouldHaveRewardsToClaim(*event) && !HaveRewardsToClaim();
         ++attempt) {
        m_clientOperationManager->Apply<ClientOperations::CompleteEventOperation>();
        // A failed flush leaves before the end is marked as shown, so a later call can start over.
        if (!co_await m_clientOperationManager->FlushRoutine()) co_return;
        // The answer may have put a new object in the list, while the old pointer would still show
        // the old data. If the id is no longer found, the event in hand is kept.
        if (const Event updated = GetEvent(event->EventId)) event = updated;
    }
    // The end is about to be shown, so a reminder that it is near would be pointless.
    CancelNotification();
    SendEventEndAnalytics(*event);
    co_await ShowEventEndPopup();
    OnEndShown(event);
}

void CollectionEventManager::OnEndShown(const Event& event) {
    // Recorded and reset before the sequence run is requested, so that whatever the request starts
    // finds this event already dealt with.
    m_userPrefs->SetString(EndShownKey(), event->EventId);
    ResetEvent();
    m_mailbox->Post<SunChestUpdateAfterRewardsMessage>();
    ::EventManager::Send(Event_RequestSequenceRun());
}

void CollectionEventManager::CancelNotification() const {
    // The same test as in JoinEvent: a kind without an id never scheduled a reminder, so there is
    // nothing to cancel.
    if (EventEndNotificationId().empty()) return;
    NotificationCancelEvent cancellation;
    cancellation.NotificationId = EventEndNotificationId();
    ::EventManager::Send(cancellation);
}

void CollectionEventManager::JoinCollectionEvent(const std::shared_ptr<EventResponse>& event, Delegate<> onDone) {
    // The cast gives null for an event of another type and also for a null event, so both go to
    // the refusal below and JoinEvent receives a real event from here.
    if (const auto own = std::dynamic_pointer_cast<CollectionEventResponse>(event)) return JoinEvent(own, onDone);
    RefuseEventOfOtherKind("Tried to join event '", event, onDone);
}

void CollectionEventManager::CompleteCollectionEvent(const std::shared_ptr<EventResponse>& event, Delegate<> onDone) {
    // Sorts events in the same way as JoinCollectionEvent.
    if (const auto own = std::dynamic_pointer_cast<CollectionEventResponse>(event)) return CompleteEvent(own, onDone);
    RefuseEventOfOtherKind("Tried to complete event '", event, onDone);
}

AnalyticsParameters CollectionEventManager::GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                                                int pointCollected) const {
    AnalyticsParameters parameters = Super::GetAnalyticsParametersProgressEvent(event, pointCollected);
    parameters.Set("event_level_index", "0");
    parameters.Set("points_collected", ToText(pointCollected));
    // Read from the event as it stands at the call. The bonfire adds its leaves first, so 40
    // points plus 3 new ones report 3 collected and 43 in total.
    parameters.Set("points_total", ToText(Own(event).Progress.Score));
    return parameters;
}

AnalyticsParameters CollectionEventManager::GetAnalyticsParametersEndEvent(const EventResponse& event) const {
    AnalyticsParameters parameters = Super::GetAnalyticsParametersEndEvent(event);
    parameters.Set("event_level_index", "0");
    // The end reports only the total, as no single level's tokens belong to it.
    parameters.Set("points_total", ToText(Own(event).Progress.Score));
    return parameters;
}
