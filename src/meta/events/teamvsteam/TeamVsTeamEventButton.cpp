/*
 * Ties the map button to the event manager's current event and turns a press into a tooltip, a
 * start popup or an info popup. Each new event arrives through ApplyEventConfigurationEvent and is
 * kept in m_activeEvent, which the timer, the press and the token flight read afterwards. A press
 * on a joined event with expired data flushes the pending operations first and picks the popup
 * only when that has completed. ParticleFlow is a coroutine that reports the collected tokens as
 * visualized and then launches them one by one.
 */
#include "meta/events/teamvsteam/TeamVsTeamEventButton.h"

#include "backend/operations/ClientOperationManager.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/sprites/TeamVsTeamSpriteMapping.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "meta/events/teamvsteam/TeamVsTeamEventStartPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventToken.h"
#include "services/diagnostics/NetworkErrorPopup.h"
#include "ui/localization/MetaUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamVsTeamEventButton) {
    FIELDS(m_lockRoot, m_tokenDoublerIcon, m_flyingTokenTemplate, m_flyingTokenContainer, m_tooltip, m_tooltipText,
           m_toolTipCloseButton);
    OPTIONAL_FIELDS(m_flyingTokenSpawnInterval, m_timerRoot);
    INJECTS(m_eventManager, m_operationManager, m_spriteMapping);
    STATE(m_unlocked);
    METHODS(HideTooltip);
}

auto TeamVsTeamEventButton::Event() const -> EventPointer {
    return m_eventManager->CurrentEvent();
}

Observable<TeamVsTeamEventButton::EventPointer> TeamVsTeamEventButton::EventObservable() const {
    return m_eventManager->CurrentEventObservable();
}

// Reads the same count that ParticleFlow launches tokens for, and is zero until an event has been
// stored.
int TeamVsTeamEventButton::PendingScore() const {
    return m_activeEvent ? m_eventManager->GetLatestCollectedTokens(m_activeEvent->EventId) : 0;
}

void TeamVsTeamEventButton::OnAwake() {
    m_tooltip->SetActive(false);
}

// The base shows and hides the button by the event, and counts down to its end.
void TeamVsTeamEventButton::OnStart() {
    Super::OnStart();
    m_toolTipCloseButton->Clicks().Subscribe(m_disposables, [this] { HideTooltip(); });
    // A popup that comes over the map, such as the chapters or the teams, takes the tooltip away.
    PopupHost::OnPopupOpened().Add(this, [this](const Ref<UI::Popup>&) { HideTooltip(); });
    m_eventManager->TokenDoublerActive().Subscribe(m_disposables,
                                                   [this](bool active) { m_tokenDoublerIcon->SetActive(active); });
}

TimeSpan TeamVsTeamEventButton::GetTimeDurationTillEnd(const EventPointer& evt) const {
    return m_eventManager->GetTimeDurationTillEnd(evt);
}

// A joined event enables the button even when CanJoin would refuse it. Null is tested first, so
// neither check receives it.
bool TeamVsTeamEventButton::ShouldEnable(const EventPointer& evt) const {
    return evt && (TeamVsTeamEventManager::IsEventJoined(evt) || m_eventManager->CanJoin(evt));
}

void TeamVsTeamEventButton::ApplyEventConfigurationEvent(const EventPointer& evt) {
    OnEventChanged(evt);
}

void TeamVsTeamEventButton::OnEventChanged(const EventPointer& evt) {
    // Stored even when null, so that later presses return early and PendingScore falls to zero.
    m_activeEvent = evt;
    if (ShouldEnable(evt)) {
        // Must be set before RefreshTime, which writes nothing while this flag is false.
        m_unlocked = m_eventManager->IsEventUnlocked(evt);
        if (m_timerRoot) m_timerRoot->SetActive(m_unlocked);
        if (m_unlocked) {
            RefreshTime();
        } else {
            Lock();
        }
    }
    // Runs for a null event too, because an open tooltip would still show the level that the
    // former event required.
    HideTooltip();
}

void TeamVsTeamEventButton::RefreshTime() {
    if (m_unlocked)
        m_durationLeft->SetText(MetaUtils::ParseTime(m_eventManager->GetTimeDurationTillEnd(m_activeEvent)));
}

void TeamVsTeamEventButton::Lock() {
    m_lockRoot->SetActive(true);
}

// The order of the checks matters: CanParticipate takes a reference, so null is ruled out first,
// and only a joined event gets as far as the expiry check that can start a flush.
void TeamVsTeamEventButton::OnButtonPress() {
    if (!m_activeEvent) return;
    if (!m_eventManager->CanParticipate(*m_activeEvent) || !m_eventManager->IsEventUnlocked(m_activeEvent)) {
        return ShowTooltip();
    }
    if (!TeamVsTeamEventManager::IsEventJoined(m_activeEvent)) return ShowStartPopup();
    if (!m_eventManager->IsDataExpired(m_activeEvent)) return ShowEventPopup();

    // The value handler is empty because only the outcome counts: an error shows the network
    // popup, and completion goes on to ShowEventPopup.
    m_operationManager->FlushAsObservable(RequestType::Optional)
        .Subscribe(
            m_disposables, [] {}, [](const StreamError&) { PopupHost::Show<NetworkErrorPopup>(); },
            [this] { ShowEventPopup(); });
}

void TeamVsTeamEventButton::ShowEventPopup() {
    // The player state that the flush brought may have replaced the record.
    if (const auto current = m_eventManager->GetEvent(m_activeEvent->EventId)) m_activeEvent = current;
    // Leftovers of an earlier round come before the current one, so an unclaimed reward leads to
    // the info popup even when no team has been picked for today's round.
    if (m_eventManager->HasUnclaimedRewards(m_activeEvent) || m_eventManager->HasUnresolvedRound(m_activeEvent)) {
        return ShowInfoPopup();
    }
    const int round = m_eventManager->GetCurrentRewardDay(m_activeEvent);
    // Undefined means that no local team is recorded for this round, and the player is then sent
    // to the start popup.
    if (m_eventManager->GetLocalTeamForRound(m_activeEvent->EventId, round) != TvT::Team::Undefined) {
        return ShowInfoPopup();
    }
    ShowStartPopup();
}

// Two quick presses on expired data can each start a flush, and both completions end here or in
// ShowInfoPopup. The open check keeps the second from stacking another copy.
void TeamVsTeamEventButton::ShowStartPopup() {
    if (!PopupHost::IsOpen<TeamVsTeamEventStartPopup>()) TeamVsTeamEventStartPopup::Show(m_activeEvent, std::nullopt);
}

void TeamVsTeamEventButton::ShowInfoPopup() {
    if (!PopupHost::IsOpen<TeamVsTeamEventInfoPopup>()) TeamVsTeamEventInfoPopup::Show(m_activeEvent, std::nullopt);
}

void TeamVsTeamEventButton::ShowTooltip() {
    m_tooltip->SetActive(true);
    m_tooltipText->SetArgument("number", m_activeEvent ? m_activeEvent->RequiredSagaLevel : 0);
}

void TeamVsTeamEventButton::HideTooltip() {
    m_tooltip->SetActive(false);
}

namespace {

// The play button hangs from its corner, and a token leaves from its middle.
Vector3 MiddleOf(const Ref<Transform>& transform) {
    const Ref<RectTransform> rect = transform.As<RectTransform>();
    // A transform without a rectangle has no corners to average, so its own position serves.
    if (!rect) return transform->Position();
    // Corners 0 and 2 lie on one diagonal, so half their sum is the middle: (0, 0) and (200, 100)
    // give (100, 50), wherever the pivot is.
    const std::array<Vector3, 4> corners = rect->WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace

Routine TeamVsTeamEventButton::ParticleFlow(Delegate<> callback) {
    if (!m_activeEvent) co_return;
    // OnEventChanged can replace m_activeEvent while this coroutine is suspended, so the whole
    // flight works on its own copy.
    const EventPointer event = m_activeEvent;
    const int count = m_eventManager->GetLatestCollectedTokens(event->EventId);
    // Reported before the first co_await, since nothing after a suspension is sure to run once the
    // button is gone.
    m_eventManager->OnCollectedTokensVisualized(event->EventId, count);
    // Shared with the landing callbacks, so the counter stays valid for as long as one of them is
    // held.
    const auto arrived = std::make_shared<int>(0);
    int launched = 0;
    for (int index = 0; index < count; ++index) {
        // Checked for each token, as the play button may vanish between two launches. A skipped
        // token is not added to launched, so the final wait does not count on it.
        if (!m_playButton) continue;
        const Ref<SceneObject> made = m_sceneObjectFactory->Create(m_flyingTokenTemplate->GetSceneObject(),
                                                                   MiddleOf(m_playButton), 0, m_flyingTokenContainer);
        const Ref<RewardObjectFloater> flyer = made->GetComponent<RewardObjectFloater>();
        if (const auto token = made->GetComponentInChildren<TeamVsTeamEventToken>()) {
            token->SetTeam(event->Progress ? static_cast<TvT::Team>(event->Progress->Team) : TvT::Team::Undefined,
                           *m_spriteMapping);
        }
        made->GetTransform()->SetLocalScale(Vector3(1));
        ++launched;
        flyer->Init(GetTransform()->Position(), {this, [arrived] { ++*arrived; }}, true, true);
        // The pause follows the last token too: at 0.3 seconds, five tokens spend 1.5 seconds in
        // this loop before the wait for landings begins.
        co_await Seconds(m_flyingTokenSpawnInterval);
    }
    // Tokens that were never launched never land.
    co_await Until([arrived, launched] { return *arrived >= launched; });
    callback();
}
