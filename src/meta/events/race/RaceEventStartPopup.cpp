/*
 * Leads the player from the opening popup into a running race. Setup stores the event, fills the
 * display and wires the buttons; an ok press then asks the server to join or to start the tier,
 * and the answer opens the tier's overlay, then the race's screen. Each way out ends the start
 * flow: directly through CompleteStartFlow, or later, when an error popup or the race's screen
 * closes. m_flowCompleted marks that the ending is taken care of, so that the signal is not given
 * twice.
 */
#include "meta/events/race/RaceEventStartPopup.h"

#include <algorithm>

#include "backend/operations/ClientOperationManager.h"
#include "content/catalog/RaceEventAssetReferences.h"
#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LineLayout.h"
#include "meta/events/race/RaceEventInfoPopup.h"
#include "meta/events/race/RaceEventManager.h"
#include "meta/events/race/RaceEventTierStartPopup.h"
#include "meta/events/race/RaceEventTutorialPopup.h"
#include "meta/events/race/ZarroPlumeAnimationController.h"
#include "services/diagnostics/NetworkErrorPopup.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/TimeCounter.h"

namespace {

constexpr double ServerTimeoutSeconds = 30;

// Merges the clicks of several buttons into one stream. It begins with a stream that never emits,
// so an empty list gives a silent stream.
Observable<> ClicksOf(const std::vector<Ref<Button>>& buttons) {
    Observable<> clicks = Streams::Never<Unit>();
    for (const Ref<Button>& button : buttons) {
        clicks = clicks.Merge(button->Clicks());
    }
    return clicks;
}

} // namespace

DESCRIBE(RaceEventStartPopup) {
    FIELDS(m_regularOkButton, m_infiniteLivesOkButton, m_okButtons, m_closeButtons, m_infoButton, m_eventDuration,
           m_introText, m_tierTags, m_zarroPlume);
    OPTIONAL_FIELDS(m_tierText, m_tierVfx, m_tierVfxPre);
    INJECTS(m_raceEventManager, m_operationManager, m_raceEventAssets);
}

// The row's mirror puts Zarro on the right where lines read from the right; there he looks left, at his tier.
void RaceEventStartPopup::OnAwake() {
    Super::OnAwake();
    if (!RowLayout::IsRightToLeft()) return;
    const Ref<Transform> zarro = m_zarroPlume->GetTransform();
    const Vector3 scale = zarro->LocalScale();
    // The sign is flipped from whatever the scene holds, so a second run on the same object would
    // turn him back.
    zarro->SetLocalScale({-scale.x, scale.y, scale.z});
}

int RaceEventStartPopup::CurrentTierIndex() const {
    return m_event ? RaceEventInfoPopup::ShownTierIndex(*m_event) : 0;
}

// The tier after the last rewarded one, kept inside the list: with 3 tiers and a last rewarded
// index of 2, the 3 is clamped to 2. It is 0 without an event or progress. The inner max covers an
// empty tier list, where the upper bound would be -1 and std::clamp would be undefined.
int RaceEventStartPopup::NextTierIndex() const {
    const int next = m_event && m_event->Progress ? m_event->Progress->LastRewardedTierIndex + 1 : 0;
    const int last = m_event ? static_cast<int>(m_event->Tiers.size()) - 1 : 0;
    return std::clamp(next, 0, std::max(last, 0));
}

void RaceEventStartPopup::Setup(const Event& evt, bool requestTooltipOnClose) {
    // Stored first, because the four calls below and the tier indexes read it.
    m_event = evt;
    SetupOkButtons();
    SetTier();
    SetEventDuration();
    SetEventRaceCount();

    // First lets one click through for all the ok buttons together, so the request goes out once.
    ClicksOf(m_okButtons).First().Subscribe(m_disposables, [this] { OnOkPressed(); });
    ClicksOf(m_closeButtons).Merge(m_backButtonPress).First().Subscribe(m_disposables, [this, requestTooltipOnClose] {
        CompleteStartFlow();
        if (requestTooltipOnClose) ::EventManager::Send(Event_RequestRaceEventTooltip());
        Close();
    });
    m_infoButton->Clicks().Subscribe(m_disposables, [this] {
        m_popupOpen =
            RaceEventAssetReferences::Show<RaceEventTutorialPopup>(m_raceEventAssets->RaceEventTutorialScreen())
                .Subscribe(this, [evt = m_event](const Ref<RaceEventTutorialPopup>& rules) {
                    // Setup of the rules throws for a null event, so without one the popup keeps
                    // the text it came with.
                    if (evt) rules->Setup(evt);
                });
    });
    OnAppearedAsObservable().Subscribe(m_disposables, [this] {
        SetZarroPlumeAnimation();
        // With a last rewarded index of 0 the next tier is 1; if tier 0 is still shown, the tag
        // moves up from 0 to 1. A player with no rewarded tier stays on the first tag.
        if (NextTierIndex() >= 1 && NextTierIndex() != CurrentTierIndex()) StartRoutine(Promote());
    });
}

void RaceEventStartPopup::OnAppeared() {
    Super::OnAppeared();
}

void RaceEventStartPopup::SetupOkButtons() {
    if (!m_event) return;
    const bool joined = m_raceEventManager->IsEventJoined(m_event);
    m_regularOkButton->SetActive(joined);
    m_infiniteLivesOkButton->SetActive(!joined);
}

void RaceEventStartPopup::SetTier() {
    // All tags go off first, so one shows at most; a tier index beyond the tags leaves none.
    for (const Ref<SceneObject>& tag : m_tierTags) {
        tag->SetActive(false);
    }
    if (CurrentTierIndex() < static_cast<int>(m_tierTags.size())) m_tierTags[CurrentTierIndex()]->SetActive(true);
}

void RaceEventStartPopup::SetEventDuration() {
    if (!m_event) return;
    // The time left is counted from the server's time and not the device's.
    m_eventDuration->ShowEndTimeCountdown(
        TimeSpan::FromMilliseconds(static_cast<double>(m_event->End - m_operationManager->ServerUTCTime())));
}

void RaceEventStartPopup::SetEventRaceCount() {
    if (m_event) m_introText->SetArgument("LevelsNumber", m_event->TotalNumberOfLevels);
}

void RaceEventStartPopup::SetZarroPlumeAnimation() {
    // The same test as the one that starts Promote, so the cheer goes with the promotion.
    if (NextTierIndex() > 0 && NextTierIndex() != CurrentTierIndex()) {
        m_zarroPlume->CelebrateAnimation();
    } else {
        m_zarroPlume->GreetingAnimation();
    }
}

// The tag of the tier won shakes, and the next one takes its place.
Routine RaceEventStartPopup::Promote() {
    const int current = CurrentTierIndex();
    const int next = NextTierIndex();
    // There may be fewer tags than tiers; then the tag stays as SetTier left it.
    if (current >= static_cast<int>(m_tierTags.size()) || next >= static_cast<int>(m_tierTags.size())) co_return;
    if (m_tierVfxPre) m_tierVfxPre->SetActive(true);
    // Stays 0 when the tag has no clip player, so the swap does not wait for a shake that is not
    // there.
    double length = 0;
    if (const Ref<ClipPlayer> clips = m_tierTags[current]->GetComponentInChildren<ClipPlayer>()) {
        clips->Play("TierTagLevelUpShake");
        length = clips->Length("TierTagLevelUpShake");
    }
    co_await Seconds(length);
    m_tierTags[current]->SetActive(false);
    m_tierTags[next]->SetActive(true);
    if (const Ref<ClipPlayer> clips = m_tierTags[next]->GetComponentInChildren<ClipPlayer>()) {
        clips->Play("TierTagLevelUpEnter");
    }
    if (m_tierVfx) m_tierVfx->SetActive(true);
}

void RaceEventStartPopup::OnOkPressed() {
    // Blocks the close buttons too, which also makes BackButtonPress ignore presses while the
    // server is asked. Nothing here turns them on again, since the outcomes handled below close
    // this popup or lead to the next screen.
    SetButtonsState(false);
    const Observable<Event> step = m_raceEventManager->IsEventJoined(m_event)
                                       ? m_raceEventManager->StartNewTier(m_event)
                                       : m_raceEventManager->JoinEvent(m_event);
    step.First()
        .Timeout(RealSeconds(ServerTimeoutSeconds))
        .Catch([this] {
            // Reached on an error or when no answer comes in time. The empty stream returned after
            // it keeps the subscriber below from running, so the popup is closed from here alone.
            HandleNetworkError();
            return Streams::Empty<Event>();
        })
        .Subscribe(m_disposables, [this](const Event& updated) {
            // The server no longer lists the race: there is nothing to start.
            if (!updated) {
                CompleteStartFlow();
                Close();
                return;
            }
            OnEventJoined(updated);
        });
}

void RaceEventStartPopup::HandleNetworkError() {
    const Ref<NetworkErrorPopup> error = PopupHost::Show<NetworkErrorPopup>();
    // This popup closes before the error popup does, so the subscription is not tied to it and the
    // callback captures the subject instead of this.
    error->OnCloseAsObservable().First().Subscribe(Owner::Run(),
                                                   [completed = m_startFlowCompleted] { completed.CompleteWith(); });
    // Set without signalling: the signal is left to the closing of the error popup, and
    // CompleteStartFlow does nothing from now on.
    m_flowCompleted = true;
    Close();
}

void RaceEventStartPopup::OnEventJoined(const Event& evt) {
    // This popup stays open beneath the overlay and until the race's screen has arrived, because
    // the callbacks in between are tied to it.
    m_popupOpen =
        RaceEventAssetReferences::Show<RaceEventTierStartPopup>(m_raceEventAssets->RaceEventStartOverlayScreen())
            .Subscribe(this, [this, evt](const Ref<RaceEventTierStartPopup>& overlay) {
                overlay->Setup(evt);
                overlay->OnCloseAsObservable().First().Subscribe(this, [this, evt] {
                    m_popupOpen =
                        RaceEventAssetReferences::Show<RaceEventInfoPopup>(m_raceEventAssets->RaceEventMainScreen())
                            .Subscribe(this, [this, evt](const Ref<RaceEventInfoPopup>& info) {
                                // The start is over once the race's screen has closed, after this popup.
                                info->OnCloseAsObservable().First().Subscribe(
                                    Owner::Run(), [completed = m_startFlowCompleted] { completed.CompleteWith(); });
                                // From here the closing of the race's screen gives the signal, so
                                // CompleteStartFlow must not give it earlier.
                                m_flowCompleted = true;
                                info->Setup(evt);
                                Close();
                            });
                });
            });
}

void RaceEventStartPopup::SetButtonsState(bool interactable) {
    // The lists are taken by address, so neither vector is copied.
    for (const auto* buttons : {&m_okButtons, &m_closeButtons}) {
        for (const Ref<Button>& button : *buttons) {
            button->SetInteractable(interactable);
        }
    }
    m_infoButton->SetInteractable(interactable);
}

void RaceEventStartPopup::CompleteStartFlow() {
    if (m_flowCompleted) return;
    m_flowCompleted = true;
    m_startFlowCompleted.CompleteWith();
}

void RaceEventStartPopup::BackButtonPress() {
    // True when every close button is disabled, as during the request to the server, and also for
    // an empty list; the press is then ignored.
    if (std::ranges::none_of(m_closeButtons, [](const Ref<Button>& button) { return button->IsInteractable(); })) {
        return;
    }
    m_backButtonPress.Emit();
    Close();
    // The subscriber in Setup may have completed the flow already on the emit above; the flag
    // makes this second call do nothing.
    CompleteStartFlow();
}

void RaceEventStartPopup::OnDestroy() {
    m_disposables.Dispose();
    m_popupOpen.Clear();
    Super::OnDestroy();
}
