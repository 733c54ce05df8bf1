/*
 * Runs the race event's steps on the map: claiming an unlimited lives bundle, moving the race
 * button, and showing the start, main and end popups. Each Run returns a stream whose value tells
 * the caller that the step is done, and a step with nothing to do gives that value at once. The
 * popup steps load their screen through the asset references, hand it an event, and then wait for
 * its flow or its closing. The start step also keeps a saved flag, which ShouldLockButtons, Run
 * and Dispose all consult.
 */
#include "meta/events/race/RaceEventActions.h"

#include <algorithm>

#include "backend/operations/ClientOperationManager.h"
#include "content/catalog/RaceEventAssetReferences.h"
#include "core/services/IUserPrefs.h"
#include "core/util/streams/ObservableExt.h"
#include "economy/inventory/Inventory.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "meta/events/race/RaceEventButton.h"
#include "meta/events/race/RaceEventEndPopup.h"
#include "meta/events/race/RaceEventInfoPopup.h"
#include "meta/events/race/RaceEventManager.h"
#include "meta/events/race/RaceEventStartPopup.h"
#include "meta/map/screen/EventButtonSpawner.h"
#include "meta/map/tutorials/IMapTutorials.h"
#include "services/mailbox/InternalMailbox.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(RaceEventCheckUnlimitedLivesAction) {
    INJECTS(m_inventory, m_operationManager);
}

DESCRIBE(RaceEventPositionUpdateAction) {
    INJECTS(m_buttonSpawner, m_raceEventManager);
}

DESCRIBE(RaceEventStartAction) {
    INJECTS(m_userPrefs, m_raceEventAssets, m_raceEventManager, m_tutorialManager);
}

DESCRIBE(RaceEventTierEndAction) {
    INJECTS(m_raceEventAssets, m_raceEventManager);
}

DESCRIBE(RaceEventEndAction) {
    INJECTS(m_raceEventAssets, m_raceEventManager);
}

// A bundle from the race start counts only if at least one of its items is timed unlimited lives;
// any other bundle is treated like none and is left unclaimed.
std::optional<InventoryItemBundle> RaceEventCheckUnlimitedLivesAction::HasUnlimitedLivesBundle() const {
    std::optional<InventoryItemBundle> bundle = m_inventory->GetBundle(BundleSourceType::RaceEventStart);
    if (!bundle || std::ranges::none_of(bundle->Items, [](const InventoryItemStacked& item) {
            return item.itemID == Inventory::TimedUnlimitedLives;
        })) {
        return std::nullopt;
    }
    return bundle;
}

Observable<> RaceEventCheckUnlimitedLivesAction::Run() {
    if (const std::optional<InventoryItemBundle> bundle = HasUnlimitedLivesBundle()) {
        m_inventory->ApplyClaimBundleOperation(bundle->Id);
        // The result of the flush is ignored and Run doesn't wait for it, so a slow or failed
        // request doesn't hold up the steps that follow.
        m_operationManager->Flush({this, [](bool) {}}, RequestType::Optional);
    }
    return Streams::Just();
}

Observable<> RaceEventPositionUpdateAction::Run() {
    const Ref<RaceEventButton> button = m_buttonSpawner->TryGetButton<RaceEventButton>();
    std::shared_ptr<RaceEventResponse> current;
    if (!button || !m_raceEventManager->TryGetCurrentEvent(current)) return Streams::Just();
    return button->UpdatePosition(current);
}

bool RaceEventStartAction::EventStartDisplayed() const {
    return m_userPrefs->GetBool(EVENT_START_DISPLAYED_KEY);
}

void RaceEventStartAction::SetEventStartDisplayed(bool displayed) const {
    m_userPrefs->SetBool(EVENT_START_DISPLAYED_KEY, displayed);
}

// This query can also write: for a race already joined it sets the saved flag, so a later Run
// skips the start popup. The buttons lock only for a current race that is neither joined nor
// announced yet.
bool RaceEventStartAction::ShouldLockButtons() const {
    const auto current = m_raceEventManager->GetCurrentEvent();
    if (!current) return false;
    if (!m_raceEventManager->IsEventJoined(current)) return !EventStartDisplayed();
    SetEventStartDisplayed(true);
    return false;
}

Observable<> RaceEventStartAction::Run() {
    if (EventStartDisplayed()) return Streams::Just();
    const Ref<IMapTutorials> tutorials = m_tutorialManager.Get();
    // The opening of the popup hangs on this stream, which reports whether a tutorial marker is
    // active. Without a tutorials object it reports false.
    const Observable<bool> tutorialShown =
        Streams::Watch([tutorials] { return tutorials && tutorials->AnyMarkerActive(); });
    return ObservableExt::DelayWhen(Streams::Just(), tutorialShown)
        .SelectObservable([this] {
            return RaceEventAssetReferences::Show<RaceEventStartPopup>(m_raceEventAssets->RaceEventStartScreen());
        })
        .SelectObservable([this](const Ref<RaceEventStartPopup>& popup) {
            // Asked for only now, because the wait and the loading take time and the race may be
            // gone by then. In that case the popup closes at once and the flag stays unset, so a
            // later race can still be announced.
            const auto current = m_raceEventManager->GetCurrentEvent();
            if (!current) {
                popup->CloseImmediate();
                return Streams::Just();
            }
            SetEventStartDisplayed(true);
            popup->Setup(current, false);
            // DefaultIfEmpty supplies a value if the flow ends without one, so First has something
            // to take and the step still finishes.
            return popup->StartFlowCompleted().DefaultIfEmpty().First();
        })
        .DefaultIfEmpty()
        .First();
}

// The base disposal runs only once the start screen is marked as displayed; before that, only the
// token source is ended.
void RaceEventStartAction::Dispose() {
    if (EventStartDisplayed()) {
        MessageAction::Dispose();
        return;
    }
    m_tokenSource.End();
}

// An event with unclaimed rewards goes before the current one, so an earlier race is settled
// first. The result is null when there is neither.
std::shared_ptr<RaceEventResponse> RaceEventTierEndAction::Event() const {
    const auto rewarded = m_raceEventManager->GetEventWithUnclaimedRewards();
    return rewarded ? rewarded : m_raceEventManager->GetCurrentEvent();
}

bool RaceEventTierEndAction::Valid(const std::shared_ptr<RaceEventResponse>& evt) const {
    return evt && (m_raceEventManager->ShouldAutoOpenPopup(evt) || m_raceEventManager->EventHasUnclaimedRewards(evt));
}

// Uses the same test as Run, so the buttons lock when there is a popup to show. Run looks the
// event up again, as things may have changed in between.
bool RaceEventTierEndAction::ShouldLockButtons() const {
    return Valid(Event());
}

Observable<> RaceEventTierEndAction::Run() {
    const auto evt = Event();
    if (!Valid(evt)) return Streams::Just();
    return RaceEventAssetReferences::Show<RaceEventInfoPopup>(m_raceEventAssets->RaceEventMainScreen())
        .SelectObservable([evt](const Ref<RaceEventInfoPopup>& popup) {
            // Two streams compete from here, and the First below takes whichever gives a value
            // sooner: the end of the popup's flow, or its closing followed by a wait until no
            // popup is visible.
            popup->Setup(evt);
            // A failed conclusion closes the popup without an end: the map goes on then too.
            return popup->EndFlowCompleted().Merge(popup->OnCloseAsObservable().Last().SelectObservable(
                [] { return Streams::Timer(Until([] { return !PopupHost::AnyPopupVisible(); })).AsUnit(); }));
        })
        .First();
}

// Without a race there is nothing to say goodbye to; with one, the popup is given it, so that leaving it ends it.
Observable<> RaceEventEndAction::Run() {
    // The race is held from before the loading, so the popup gets this one even if the manager's
    // current event changes meanwhile.
    const auto race = m_raceEventManager->GetCurrentEvent();
    if (!race) return Streams::Just();
    return RaceEventAssetReferences::Show<RaceEventEndPopup>(m_raceEventAssets->RaceEventEndScreen())
        .SelectObservable([race](const Ref<RaceEventEndPopup>& popup) {
            popup->Setup(race);
            // Last waits for the close stream to complete, and the default covers one that
            // completes without a value.
            return popup->OnCloseAsObservable().DefaultIfEmpty().Last();
        })
        .DefaultIfEmpty()
        .First();
}
