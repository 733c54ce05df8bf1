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

DESCRIBE(BonfireEventInfoPopup) {
    FIELDS(m_durationLeft, m_infoTooltip, m_infoButton);
    INJECTS(m_bonfireEvent);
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

void BonfireEventInfoPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_infoTooltip->SetActive(false);
    m_infoButton->Clicks().Subscribe(m_disposables, [this] { m_infoTooltip->SetActive(!m_infoTooltip->IsActive()); });
    ::EventManager::AsObservable(SimpleEvent::ReloginFromResume).Subscribe(m_disposables, [this] { CloseImmediate(); });

    const auto event = m_bonfireEvent->GetCurrentEvent();
    // It goes on counting after the end, which a new event replaces.
    Every(m_disposables, RealSeconds(1), [this, event] {
        m_durationLeft->SetText(MetaUtils::ParseTime(m_bonfireEvent->GetTimeDurationTillEnd(event)));
    });
    m_durationLeft->SetText(MetaUtils::ParseTime(m_bonfireEvent->GetTimeDurationTillEnd(event)));
    m_activeEvent = event;
    CreateLeaderboard(m_bonfireEvent->CurrentEventScore());
}

void BonfireEventInfoPopup::OnAppeared() {
    Super::OnAppeared();
    ScrollToPlayer();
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
