/*
 * Keeps the bonfire's map button in step with the current event. An event change shows or hides
 * the button, restarts the countdown and, unless leaves are still due, writes the place from the
 * leaderboard. The leaf flow spawns one floater per pending point, waits for the landings, then
 * either writes the new place or raises the arrow first. The prefs hold the event id and place
 * that were last shown. They are rewritten only at the end of a flow or of its arrow, which makes
 * them the starting point of the next comparison.
 */
#include "meta/events/collection/BonfireEventButton.h"

#include <algorithm>

#include "backend/profile/CoreProgressBase.h"
#include "backend/responses/LeagueEventResponse.h"
#include "core/services/IUserPrefs.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "meta/events/collection/BonfireEventPopups.h"
#include "ui/localization/MetaUtils.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(BonfireEventButton) {
    FIELDS(m_button, m_durationLeft, m_ranking, m_arrow, m_leafFloater, m_playButton, m_particleRoot);
    INJECTS(m_sceneObjectFactory, m_bonfireEvent, m_playerProfile, m_userPrefs, m_progress);
    METHODS(OnButtonPress);
}

namespace {

constexpr double FlierInterval = 0.3;
constexpr float ArrowRise = 100;
constexpr float ArrowSeconds = 0.5F;

std::string RankText(int index) {
    return index < 0 ? "-" : Format("#{0}", index + 1);
}

} // namespace

void BonfireEventButton::OnStart() {
    GetSceneObject()->SetActive(false);
    m_origArrowPos = m_arrow->AnchoredPosition();
    m_arrow->GetSceneObject()->SetActive(false);
    m_button->Clicks().Subscribe(m_disposables, [this] { OnButtonPress(); });
    // Comes before the event subscription, so that a place written by the handler replaces the
    // kept one and not the other way round.
    SetLastPosition();
    m_bonfireEvent->CurrentEventObservable().Subscribe(m_disposables,
                                                       [this](const Event& event) { OnEventChanged(event); });
}

void BonfireEventButton::OnDestroy() {
    // The callbacks hold a bare this, so subscriptions, timer and tween are all stopped before the
    // object goes.
    m_disposables.Dispose();
    m_timer.Dispose();
    if (m_arrowTweenId.IsRunning()) m_arrowTweenId.Cancel();
}

void BonfireEventButton::OnButtonPress() {
    PopupHost::Show<BonfireEventInfoPopup>();
}

// The place kept at the end of this fire's last flow of leaves; a dash without one.
void BonfireEventButton::SetLastPosition() {
    const Event event = m_bonfireEvent->GetCurrentEvent();
    const bool same = event && event->EventId == LastBonfireEventId();
    m_ranking->SetText(RankText(same ? LastBonfirePosition() : -1));
}

void BonfireEventButton::OnEventChanged(const Event& event) {
    if (!event) return GetSceneObject()->SetActive(false);

    GetSceneObject()->SetActive(true);
    StartTimer(event);
    // Until the leaves have landed the place stays the one that was kept; only their flow keeps a new one.
    if (!PendingParticleFlow()) SetRanking(event);
}

bool BonfireEventButton::PendingParticleFlow() const {
    // The flag matters because the flow does not reset the pending count: after 5 leaves have
    // landed it can still read 5, and without the flag later event changes would leave the old
    // place standing.
    return m_bonfireEvent->PendingScore() >= 1 && !m_completed;
}

void BonfireEventButton::StartTimer(const Event& event) {
    // Clearing first keeps a single timer running however often the event changes.
    m_timer.Clear();
    const auto tick = [this](const Event& shown) {
        const TimeSpan left = m_bonfireEvent->GetTimeDurationTillEnd(shown);
        if (!shown || left <= TimeSpan()) {
            m_timer.Clear();
            GetSceneObject()->SetActive(false);
            return;
        }
        m_durationLeft->SetText(MetaUtils::ParseTime(left));
    };
    // The first tick runs at once, so the label does not show an old time for a second. Later
    // ticks read the current event afresh instead of holding on to this one.
    tick(event);
    Every(m_timer, RealSeconds(1), [this, tick] { tick(m_bonfireEvent->GetCurrentEvent()); });
}

int BonfireEventButton::IndexOf(const Event& event) const {
    if (!event || !event->Leaderboard) return -1;
    const auto& players = event->Leaderboard->Players;
    // The list's own order is the ranking: a player found third gives 2, which RankText shows as
    // #3.
    const auto own = std::ranges::find(players, m_playerProfile->GetPlayerTag(), &PlayerBase::Tag);
    return own == players.end() ? -1 : static_cast<int>(own - players.begin());
}

void BonfireEventButton::SetRanking(const Event& event) {
    m_ranking->SetText(RankText(IndexOf(event)));
}

void BonfireEventButton::StartParticleFlow(Delegate<> onDone) {
    ParticleFlow(std::move(onDone)).Start(this);
}

Routine BonfireEventButton::ParticleFlow(Delegate<> onDone) {
    // Shared between the routine and the landing callbacks, so the count lives as long as either
    // still needs it.
    auto arrived = std::make_shared<int>(0);
    for (int index = 0; index < m_bonfireEvent->PendingScore(); ++index) {
        const Ref<RewardObjectFloater> flier =
            RewardObjectFloater::Spawn(m_leafFloater, m_particleRoot, m_playButton->Position(), *m_sceneObjectFactory);
        flier->GetTransform()->SetLocalScale(Vector3(1));
        flier->Init(GetTransform()->Position(), {this, [arrived] { ++*arrived; }}, true, true);
        // Spaces the leaves out: with 4 pending, the last starts about 0.9 seconds after the
        // first.
        co_await Seconds(FlierInterval);
    }
    // With nothing pending, 0 >= 0 holds and the routine goes straight on to the ranking.
    co_await Until([this, arrived] { return *arrived >= m_bonfireEvent->PendingScore(); });
    m_completed = true;

    const Event event = m_bonfireEvent->GetCurrentEvent();
    if (HasGainedPosition(event)) {
        AnimatePositionGain(event);
    } else {
        SetRanking(event);
        SetLastState(event);
    }
    if (onDone) onDone();
}

std::string BonfireEventButton::LastBonfireEventId() const {
    return m_userPrefs->GetString(LAST_EVENT_ID_KEY);
}

int BonfireEventButton::LastBonfirePosition() const {
    return m_userPrefs->GetInt(LAST_EVENT_POS_KEY, -1);
}

bool BonfireEventButton::HasGainedPosition(const Event& event) const {
    if (!event || !event->Leaderboard) return false;
    const int index = IndexOf(event);
    // A smaller index is a better place: kept 4 and now 2 is a gain from #5 to #3. With no kept
    // place the value is -1, which no index is below, so a first showing never raises the arrow.
    return index >= 0 && event->EventId == LastBonfireEventId() && index < LastBonfirePosition();
}

void BonfireEventButton::AnimatePositionGain(const Event& event) {
    m_arrow->SetAnchoredPosition(m_origArrowPos);
    m_arrowTweenId =
        Tween::Value(this, 0, ArrowRise, ArrowSeconds,
                     [this](float rise) { m_arrow->SetAnchoredPosition(m_origArrowPos + Vector2(0, rise)); })
            .Ease(EaseType::QuinticInOut)
            .OnStart([this] { m_arrow->GetSceneObject()->SetActive(true); })
            .OnComplete([this, event] {
                // Until the tween completes, the label and the prefs keep the old place, although
                // the flow has already gone on to its onDone.
                SetRanking(event);
                SetLastState(event);
                m_arrow->GetSceneObject()->SetActive(false);
            });
}

void BonfireEventButton::SetLastState(const Event& event) {
    if (event) {
        m_userPrefs->SetString(LAST_EVENT_ID_KEY, event->EventId);
        // Off the board this stores -1, which reads back as no place.
        m_userPrefs->SetInt(LAST_EVENT_POS_KEY, IndexOf(event));
    }
    m_userPrefs->SetInt(LAST_EVENT_LEVEL_KEY, m_progress->CurrentSagaLevel());
}
