/*
 * Runs the SLT event's steps on the map as message actions: joining, the token's flight, the popup
 * and the claiming of chests. Run() hands back an observable that completes when the step is over,
 * mostly by wrapping a routine. What the event and its rewards allow is asked of SLTEventManager,
 * again after a wait where it may have changed. Waits for a popup to close use a shared flag that
 * the close callback sets.
 */
#include "meta/events/slt/SLTActions.h"

#include <memory>

#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/slt/SLTEventButton.h"
#include "meta/events/slt/SLTEventManager.h"
#include "meta/events/slt/SLTEventPopup.h"
#include "meta/map/play/GenericPlayButton.h"
#include "meta/map/play/PreLevelPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(SLTEventStartAction) {
    INJECTS(m_sltManager);
}

DESCRIBE(SLTMapTokenFlowAction) {
    INJECTS(m_sltEventButton, m_sltManager, m_playButtons);
}

DESCRIBE(SLTShowPopupAction) {
    INJECTS(m_sltManager);
}

DESCRIBE(SLTCheckRewardsAction) {
    INJECTS(m_sltManager);
}

namespace {

// Ends when the popup has closed.
Routine ShowAndWait() {
    const Ref<SLTEventPopup> popup = PopupHost::Show<SLTEventPopup>();
    // With no popup there would be no close to set the flag, and the wait below would not end.
    if (!popup) co_return;
    const auto closed = std::make_shared<bool>(false);
    popup->onClose.push_back({Owner::Run(), [closed] { *closed = true; }});
    co_await Until([closed] { return *closed; });
}

} // namespace

Observable<> SLTEventStartAction::Run() {
    // The action lasts until JoinEvent calls `done`.
    return RunUntilCalledBack(
        [this](Delegate<> done) { m_sltManager->JoinEvent(m_sltManager->GetCurrentEvent(), done); });
}

bool SLTMapTokenFlowAction::ShouldLockButtons() const {
    return m_sltManager->HasAnyClaimableReward();
}

Observable<> SLTMapTokenFlowAction::Run() {
    return RunTask(Flow());
}

Routine SLTMapTokenFlowAction::Flow() {
    // Whether the player has gone for a level while the token flew: a play button pressed, or the pre-level popup open
    // at any moment.
    const auto interrupted = std::make_shared<bool>(false);
    // Holds the subscriptions below for as long as the routine runs, the early return included.
    // They are made before the flight starts so that no press during it is missed.
    const Lifetime watching;
    for (const Ref<GenericPlayButton>& button : m_playButtons) {
        button->ButtonPressed().Subscribe(watching, [interrupted] { *interrupted = true; });
    }
    PopupHost::PopupStateAsObservable<PreLevelPopup>().Subscribe(watching, [interrupted](bool open) {
        if (open) *interrupted = true;
    });

    co_await m_sltEventButton->ParticleFlow({});
    const bool popupOpen = PopupHost::IsOpen<SLTEventPopup>();
    if (!m_sltManager->GetCurrentEvent()) {
        // The event went away during the flight. The button may have been visible just for a
        // waiting token, so it is hidden here.
        m_sltEventButton->GetSceneObject()->SetActive(false);
        co_return;
    }
    if (!popupOpen && (m_sltManager->HasAnyClaimableReward() || !*interrupted)) PopupHost::Show<SLTEventPopup>();
}

Observable<> SLTShowPopupAction::Run() {
    return RunTask(Show());
}

// A chest that is being opened comes first; the popup then shows only if there is still something to show.
Routine SLTShowPopupAction::Show() {
    co_await Until([] { return !PopupHost::IsOpen<SLTMiniChestPopup>() && !PopupHost::IsOpen<SLTBigChestPopup>(); });
    // The popup was opened elsewhere during the wait, so this ends without waiting for that one to
    // close.
    if (PopupHost::IsOpen<SLTEventPopup>()) co_return;
    if (!m_sltManager->CanParticipateInSLT() && !m_sltManager->HasAnyClaimableReward()) co_return;

    const auto closed = std::make_shared<bool>(false);
    co_await m_sltManager->ShowPopup({Owner::Run(), [closed] { *closed = true; }});
    // The flag marks the close itself, so the action does not end merely because ShowPopup has
    // returned.
    co_await Until([closed] { return *closed; });
}

bool SLTCheckRewardsAction::ShouldLockButtons() const {
    return m_sltManager->HasAnyClaimableReward();
}

Observable<> SLTCheckRewardsAction::Run() {
    if (!m_sltManager->HasAnyClaimableReward()) return Streams::Just();
    return RunTask(Claim());
}

Routine SLTCheckRewardsAction::Claim() {
    // The finished set is shown in the popup, and the separate claims below are skipped.
    if (m_sltManager->CurrentSetCompleted()) co_return co_await ShowAndWait();
    // Each claim is awaited before the next one starts: mini chest, big chest, then avatar.
    co_await m_sltManager->ClaimMiniReward();
    co_await m_sltManager->ClaimBigChestReward();
    co_await m_sltManager->CheckAvatarReward();
}
