#include "meta/events/collection/BonfireEventPopups.h"

#include <algorithm>

#include "backend/responses/LeagueEventResponse.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "level/model/LevelFactories.h"
#include "meta/economy/profile/PlayerProfile.h"
#include "meta/economy/rewards/RewardManager.h"
#include "meta/events/MetaUtils.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(BonfireEventStartPopup) {
    FIELDS(m_durationLeft);
    INJECTS(m_bonfireEvent);
}

DESCRIBE(LeaderboardRow) {
    FIELDS(m_place, m_nick, m_score, m_highlight);
}

DESCRIBE(BonfireEventInfoPopup) {
    FIELDS(m_durationLeft, m_infoTooltip, m_infoButton, m_rows, m_rowTemplate);
    INJECTS(m_bonfireEvent, m_sceneObjectFactory, m_playerProfile);
}

DESCRIBE(BonfireEventEndPopup) {
    FIELDS(m_chest, m_position);
    INJECTS(m_bonfireEvent, m_rewardManager);
}

namespace {

constexpr const char* TimeUp = "0m 0s";

// Once a second until the time is up; the last call is given no time at all.
void CountDown(SubscriptionBag& owner, const std::function<TimeSpan()>& left,
               const std::function<void(TimeSpan)>& show) {
    const auto tick = [&owner, left, show] {
        const TimeSpan span = left();
        show(std::max(span, TimeSpan()));
        if (span <= TimeSpan()) owner.Clear();
    };
    tick();
    Every(owner, RealSeconds(1), tick);
}

} // namespace

void BonfireEventStartPopup::Init(const ContentTable& content) {
    Super::Init(content);
    const auto event = m_bonfireEvent->GetCurrentEvent();
    CountDown(
        m_disposables, [this, event] { return m_bonfireEvent->GetTimeDurationTillEnd(event); },
        [this](TimeSpan left) { m_durationLeft->SetText(left > TimeSpan() ? MetaUtils::ParseTime(left) : TimeUp); });
}

void BonfireEventStartPopup::OnDestroy() {
    m_disposables.Dispose();
    Super::OnDestroy();
}

void LeaderboardRow::SetData(int place, const std::string& nick, int score, bool isPlayer) {
    m_place->SetText(ToText(place));
    m_nick->SetText(nick);
    m_score->SetText(ToText(score));
    m_highlight->SetActive(isPlayer);
}

void BonfireEventInfoPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_rowTemplate->SetActive(false);
    m_infoTooltip->SetActive(false);
    m_infoButton->Clicks().Subscribe(m_disposables, [this] { m_infoTooltip->SetActive(!m_infoTooltip->IsActive()); });
    ::EventManager::AsObservable(SimpleEvent::ReloginFromResume).Subscribe(m_disposables, [this] { CloseImmediate(); });

    const auto event = m_bonfireEvent->GetCurrentEvent();
    // It goes on counting after the end, which a new event replaces.
    Every(m_disposables, RealSeconds(1), [this, event] {
        m_durationLeft->SetText(MetaUtils::ParseTime(m_bonfireEvent->GetTimeDurationTillEnd(event)));
    });
    m_durationLeft->SetText(MetaUtils::ParseTime(m_bonfireEvent->GetTimeDurationTillEnd(event)));
    if (event) CreateLeaderboard(*event);
}

// An empty board still has the player on it.
void BonfireEventInfoPopup::CreateLeaderboard(const CollectionEventResponse& event) {
    std::vector<EventLeaderboardResponse::Player> players;
    if (event.Leaderboard) players = event.Leaderboard->Players;
    const std::string tag = m_playerProfile->GetPlayerTag();
    if (std::ranges::find(players, tag, &PlayerBase::Tag) == players.end()) {
        EventLeaderboardResponse::Player& own = players.emplace_back();
        own.Tag = tag;
        own.Nick = m_playerProfile->GetPlayerName();
        own.Score = m_bonfireEvent->CurrentEventScore();
    }
    for (std::size_t index = 0; index < players.size(); ++index) {
        const Ref<SceneObject> row = m_sceneObjectFactory->Create(m_rowTemplate, Vector3(0), 0, m_rows);
        row->SetActive(true);
        row->GetComponent<LeaderboardRow>()->SetData(static_cast<int>(index) + 1, players[index].Nick,
                                                     players[index].Score, players[index].Tag == tag);
    }
}

void BonfireEventInfoPopup::OnAppeared() {
    Super::OnAppeared();
    m_bonfireEvent->OnEventUIScreenOpen();
}

void BonfireEventInfoPopup::OnDestroy() {
    m_disposables.Dispose();
    Super::OnDestroy();
}

void BonfireEventEndPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_chest->GetSceneObject()->SetActive(IsRewardMode());
    // A place of 0 would be no place at all.
    if (Position() < 0) m_position->SetArgument("position", "-");
}

LeaderboardEventManager<CollectionEventResponse>& BonfireEventEndPopup::EventManager() const {
    return *m_bonfireEvent;
}

// What the player has not opened, such as the group's share, is given quietly.
void BonfireEventEndPopup::OnDisappeared() {
    for (const auto& bundle :
         {m_bonfireEvent->GetExistingCooperativeRewardBundle(), m_bonfireEvent->GetExistingRewardBundle()}) {
        if (bundle) m_rewardManager->ClaimReward(bundle->Id);
    }
    Super::OnDisappeared();
}
