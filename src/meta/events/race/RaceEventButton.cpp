/*
 * Shows the race on the map and keeps, in the user preferences, the event and place the player
 * last saw. The event stream fills m_latest, and a one-second refresh redraws from it and saves
 * the current place, unless a position update is still waiting in the mailbox. That saved place is
 * what UpdatePosition compares with the present one to decide whether the arrow plays. A press
 * asks the manager for the event again and opens the end, main or start screen according to the
 * race's state.
 */
#include "meta/events/race/RaceEventButton.h"

#include "content/catalog/RaceEventAssetReferences.h"
#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "core/services/IUserPrefs.h"
#include "engine/async/Streams.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "meta/events/race/RaceEventEndPopup.h"
#include "meta/events/race/RaceEventInfoPopup.h"
#include "meta/events/race/RaceEventManager.h"
#include "meta/events/race/RaceEventStartPopup.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"

namespace {

// How far the arrow rises, in canvas pixels, and how long it takes.
constexpr float ArrowRise = 100;
constexpr float ArrowSeconds = 0.5F;

} // namespace

DESCRIBE(RaceEventButton) {
    FIELDS(m_arrow, m_indicator, m_tooltip, m_timeRoot, m_rallyFinishedRoot);
    INJECTS(m_raceEventManager, m_userPrefs, m_raceEventAssets, m_mailbox);
}

std::string RaceEventButton::LastEventId() const {
    return m_userPrefs->GetString(LAST_EVENT_ID_KEY);
}

void RaceEventButton::SetLastEventId(const std::string& id) const {
    m_userPrefs->SetString(LAST_EVENT_ID_KEY, id);
}

int RaceEventButton::LastPosition() const {
    // With nothing saved the place is -1, which HasGainedPosition can't take for a gain, since a
    // placement above 0 is not below it.
    return m_userPrefs->GetInt(LAST_EVENT_POS_KEY, -1);
}

void RaceEventButton::SetLastPosition(int position) const {
    m_userPrefs->SetInt(LAST_EVENT_POS_KEY, position);
}

std::string RaceEventButton::LastEventIdForNotification() const {
    return m_userPrefs->GetString(LAST_EVENT_ID_FOR_NOTIFICATION);
}

void RaceEventButton::SetLastEventIdForNotification(const std::string& id) const {
    m_userPrefs->SetString(LAST_EVENT_ID_FOR_NOTIFICATION, id);
}

auto RaceEventButton::EventWithUnclaimedRewards() const -> EventPointer {
    return m_raceEventManager->GetEventWithUnclaimedRewards();
}

auto RaceEventButton::Event() const -> EventPointer {
    // A race whose rewards still wait goes before the current one, so that its chest stays within
    // reach of a press.
    const EventPointer rewarded = EventWithUnclaimedRewards();
    return rewarded ? rewarded : m_raceEventManager->GetCurrentEvent();
}

auto RaceEventButton::EventObservable() const -> Observable<EventPointer> {
    return m_raceEventManager->CurrentEventObservable().Map([this](const EventPointer& current) {
        const EventPointer rewarded = EventWithUnclaimedRewards();
        return rewarded ? rewarded : current;
    });
}

auto RaceEventButton::Latest() const -> EventPointer {
    return m_latest;
}

void RaceEventButton::OnStart() {
    Super::OnStart();
    const Ref<RectTransform> arrow = Ref<Transform>(m_arrow->GetTransform()).As<RectTransform>();
    // The arrow's resting place is kept, so that repeated gains rise from the same spot instead of
    // from where the last one ended.
    m_origArrowPos = Vector3(arrow->AnchoredPosition(), 0);
    m_arrow->SetActive(false);

    EventObservable().Subscribe(m_disposables, [this](const EventPointer& evt) {
        m_latest = evt;
        CheckIndicatorStatus(evt);
    });
    Refresh();
    Every(m_disposables, RealSeconds(1), [this] { Refresh(); });
    ::EventManager::Connect<Event_RequestRaceEventTooltip>(
        m_disposables, [this](const Event_RequestRaceEventTooltip&) { OnRequestRaceEventTooltip(Latest()); });
    m_raceEventManager->TierConcludedObservable().Subscribe(m_disposables,
                                                            [this](const EventPointer& evt) { OnTierConcluded(evt); });
    m_raceEventManager->TierStartedObservable().Subscribe(m_disposables, [this] { m_tooltip->SetActive(false); });
    m_raceEventManager->RaceJoinedObservable().Subscribe(m_disposables, [this](const EventPointer& evt) {
        SetLastEventIdForNotification(evt->EventId);
        CheckIndicatorStatus(evt);
    });
}

void RaceEventButton::Refresh() {
    const EventPointer evt = Latest();
    if (!evt) return;
    CheckToDisplayRallyFinished(evt);
    SetScore(evt);
    // The saved place must stay old while the message waits. If the player went from 4 to 2 and
    // this saved 2 first, HasGainedPosition would compare 2 with 2 and the arrow would not play.
    if (!m_mailbox->HasMessage(RaceEventPositionUpdateMessage())) SetLastState(evt);
}

void RaceEventButton::OnDestroy() {
    Super::OnDestroy();
    m_popupOpenOperation.Clear();
}

void RaceEventButton::OnEventEnded(const EventPointer& evt) {
    // An ended race that still has something to do keeps its button, with a dash for the time;
    // otherwise the base class handles the end.
    if (evt && m_raceEventManager->EventHasActions(evt)) {
        m_durationLeft->SetText("-");
        return;
    }
    EventButtonBase::OnEventEnded(evt);
}

TimeSpan RaceEventButton::GetTimeDurationTillEnd(const EventPointer& evt) const {
    return m_raceEventManager->GetTimeDurationTillEnd(evt);
}

std::string RaceEventButton::GetScoreString(const EventPointer& evt) const {
    if (!evt) return "";
    const int placement = m_raceEventManager->GetPlacement(evt);
    return placement > 0 ? Format("#{0}", placement) : "";
}

bool RaceEventButton::ShouldEnable(const EventPointer& evt) const {
    return evt && m_raceEventManager->EventHasActions(evt);
}

void RaceEventButton::SetLastScore(Label& target) {
    const EventPointer evt = Event();
    if (!evt) {
        target.SetText("-");
    } else if (LastEventId() == evt->EventId) {
        target.SetText(Format("#{0}", LastPosition()));
    } else {
        target.SetText(GetScoreString(evt));
    }
}

void RaceEventButton::CheckToDisplayRallyFinished(const EventPointer& evt) {
    // Finished means that rewards wait, or that the race ended and its tier has not been concluded
    // yet. Once the tier is concluded and nothing is left to claim, the time comes back. The two
    // roots are switched oppositely, so exactly one of them is on.
    const bool finished =
        evt && (m_raceEventManager->EventHasUnclaimedRewards(evt) ||
                (m_raceEventManager->HasCurrentRaceEnded(evt) && !m_raceEventManager->IsCurrentTierConcluded(evt)));
    m_timeRoot->SetActive(!finished);
    m_rallyFinishedRoot->SetActive(finished);
}

// The dot is on for an event the player has not yet opened or joined; after that it comes back
// when the race has ended. No event means no dot.
void RaceEventButton::CheckIndicatorStatus(const EventPointer& evt) {
    if (!evt) {
        m_indicator->SetActive(false);
    } else if (LastEventIdForNotification() != evt->EventId) {
        m_indicator->SetActive(true);
    } else {
        m_indicator->SetActive(m_raceEventManager->HasCurrentRaceEnded(evt));
    }
}

void RaceEventButton::OnRequestRaceEventTooltip(const EventPointer& evt) {
    // The tooltip belongs to the pause between tiers: the event is joined and its current tier
    // concluded. The start of a tier hides it again.
    if (evt && m_raceEventManager->IsEventJoined(evt) && m_raceEventManager->IsCurrentTierConcluded(evt)) {
        m_tooltip->SetActive(true);
    }
}

void RaceEventButton::OnTierConcluded(const EventPointer& evt) {
    GetSceneObject()->SetActive(ShouldEnable(evt));
    m_timeRoot->SetActive(true);
    CheckToDisplayRallyFinished(evt);
    CheckIndicatorStatus(evt);
    SetScore(evt);
}

void RaceEventButton::SetLastState(const EventPointer& evt) {
    SetLastEventId(evt->EventId);
    SetLastPosition(m_raceEventManager->GetPlacement(evt));
}

bool RaceEventButton::HasGainedPosition(const EventPointer& evt) const {
    const int placement = m_raceEventManager->GetPlacement(evt);
    // Lower is better: saved 4 and now 2 is a gain, 2 and 2 is not, and 0 means no place. The id
    // check keeps a place from an earlier race out of the comparison.
    return placement > 0 && evt->EventId == LastEventId() && placement < LastPosition();
}

Observable<> RaceEventButton::UpdatePosition(const EventPointer& evt) {
    if (!evt) return Streams::Just();
    if (HasGainedPosition(evt)) return AnimatePositionGain(evt);
    // Without a gain the new place is saved at once, so that a drop from 2 to 4 becomes the base
    // for the next comparison.
    SetLastState(evt);
    return Streams::Just();
}

Observable<> RaceEventButton::AnimatePositionGain(const EventPointer& evt) {
    const Ref<RectTransform> arrow = Ref<Transform>(m_arrow->GetTransform()).As<RectTransform>();
    arrow->SetAnchoredPosition(Vector2(m_origArrowPos));
    const ReplaySubject<Unit> done;
    // The tween starts on subscription, not when this method is called. The place is saved on
    // completion, together with hiding the arrow, and then done ends the stream for whoever waits.
    return Streams::Defer([this, evt, arrow, done] {
               Tween::Value(m_disposables, 0.0F, ArrowRise, ArrowSeconds,
                            [this, arrow](float rise) {
                                arrow->SetAnchoredPosition(Vector2(m_origArrowPos) + Vector2(0, rise));
                            })
                   .Ease(EaseType::QuinticInOut)
                   .OnStart([this] { m_arrow->SetActive(true); })
                   .OnComplete([this, evt, done] {
                       SetLastState(evt);
                       m_arrow->SetActive(false);
                       done.CompleteWith();
                   });
               return Observable<>(done);
           })
        .First();
}

void RaceEventButton::OnButtonPress() {
    const EventPointer evt = Event();
    if (!evt) {
        GetSceneObject()->SetActive(false);
        return;
    }
    // The missed race is tested first, then rewards or an open tier, and what remains is offered
    // through the start screen.
    if (m_raceEventManager->PlayerMissedTheRace(evt)) {
        m_popupOpenOperation =
            RaceEventAssetReferences::Show<RaceEventEndPopup>(m_raceEventAssets->RaceEventEndScreen())
                .Subscribe(this, [evt](const Ref<RaceEventEndPopup>& popup) { popup->Setup(evt); });
    } else if (m_raceEventManager->EventHasUnclaimedRewards(evt) ||
               (m_raceEventManager->IsEventJoined(evt) && !m_raceEventManager->IsCurrentTierConcluded(evt))) {
        m_popupOpenOperation =
            RaceEventAssetReferences::Show<RaceEventInfoPopup>(m_raceEventAssets->RaceEventMainScreen())
                .Subscribe(this, [evt](const Ref<RaceEventInfoPopup>& popup) { popup->Setup(evt); });
    } else {
        SetLastEventId(evt->EventId);
        // The -1 makes sure that the place first reached in the race is not compared with a
        // leftover one.
        SetLastPosition(-1);
        m_indicator->SetActive(false);
        m_popupOpenOperation =
            RaceEventAssetReferences::Show<RaceEventStartPopup>(m_raceEventAssets->RaceEventStartScreen())
                .Subscribe(this, [evt](const Ref<RaceEventStartPopup>& popup) { popup->Setup(evt, false); });
    }
    SetLastEventIdForNotification(evt->EventId);
}

Routine RaceEventButton::TakeScreenshots() {
    co_await NextFrame();
}
