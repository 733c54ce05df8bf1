/*
 * Turns the steps of a team event into streams that whoever runs the mailbox can wait on. Starting
 * and ending hand the manager a callback that finishes the stream, while the others follow a
 * particle flow or a popup. Where there is nothing to do, the action returns a stream that
 * completes at once, so that the wait does not hang.
 */
#include "meta/events/teamvsteam/TeamVsTeamActions.h"

#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "meta/events/teamvsteam/TeamVsTeamEventButton.h"
#include "meta/events/teamvsteam/TeamVsTeamEventEndPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "meta/events/teamvsteam/TeamVsTeamEventStartPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamVsTeamEventStartAction) {
    INJECTS(m_eventManager);
}

DESCRIBE(TeamVsTeamEventEndAction) {
    INJECTS(m_eventManager);
}

DESCRIBE(TeamVsTeamTokenFlowAction) {
    INJECTS(m_button);
}

DESCRIBE(TeamVsTeamRewardMessageAction) {
    INJECTS(m_eventManager);
}

Observable<> TeamVsTeamEventStartAction::Run() {
    return RunUntilCalledBack(
        [this](Delegate<> done) { m_eventManager->StartEvent(m_eventManager->CurrentEvent(), std::move(done)); });
}

Observable<> TeamVsTeamEventEndAction::Run() {
    const auto ended = m_eventManager->GetEndedEvent();
    if (!ended) return Streams::Just();
    // Captures the event that was just checked, so the manager completes that same one and it
    // stays alive until then.
    return RunUntilCalledBack(
        [this, ended](Delegate<> done) { m_eventManager->CompleteEvent(ended, std::move(done)); });
}

Observable<> TeamVsTeamTokenFlowAction::Run() {
    // The button is an optional injection and may be absent, in which case there is nowhere to fly
    // the tokens.
    if (!m_button) return Streams::Just();
    return RunTask(m_button->ParticleFlow({}));
}

bool TeamVsTeamRewardMessageAction::HasActiveEvent(const std::shared_ptr<TeamVsTeamEventResponse>& event) {
    return TeamVsTeamEventManager::IsEventJoined(event);
}

bool TeamVsTeamRewardMessageAction::ShouldLockButtons() const {
    // Locks for the same conditions under which Run opens the info popup. Asking for a side does
    // not lock, though Run may open a popup for that too.
    const auto event = m_eventManager->CurrentEvent();
    return HasActiveEvent(event) &&
           (m_eventManager->HasUnclaimedRewards(event) || m_eventManager->HasUnresolvedRound(event));
}

Observable<> TeamVsTeamRewardMessageAction::Run() {
    // A popup that is already open is waited for instead of opening another over it.
    if (const auto start = PopupHost::GetOpenedPopup<TeamVsTeamEventStartPopup>()) return start->FlowCompleted();
    // One that the map button opened has no flow of its own, and so is waited for until it closes.
    if (const auto info = PopupHost::GetOpenedPopup<TeamVsTeamEventInfoPopup>()) return info->FlowOrClose();
    if (const auto end = PopupHost::GetOpenedPopup<TeamVsTeamEventEndPopup>()) return end->OnCloseAsObservable();

    const auto event = m_eventManager->CurrentEvent();
    if (HasActiveEvent(event)) {
        // Old business goes first: with rewards unclaimed or a round unresolved, the player is not
        // asked for a side in this run. The question comes only when no team is stored for the
        // current reward day's round.
        if (m_eventManager->HasUnclaimedRewards(event) || m_eventManager->HasUnresolvedRound(event)) {
            const auto popup = TeamVsTeamEventInfoPopup::Show(event, ReplaySubject<>());
            if (popup) return popup->FlowOrClose();
        } else if (m_eventManager->GetLocalTeamForRound(event->EventId, m_eventManager->GetCurrentRewardDay(event)) ==
                   TvT::Team::Undefined) {
            const auto popup = TeamVsTeamEventStartPopup::Show(event, ReplaySubject<>());
            // When Show gives no popup there is nothing to wait for, and control falls through to
            // the completed stream.
            if (popup) return popup->FlowCompleted();
        }
    }
    return Streams::Just();
}
