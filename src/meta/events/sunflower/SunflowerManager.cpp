/*
 * Keeps a copy of the event's config and the latest server status, and derives from both whether
 * the period is running. Init waits for the app config before it reports done. Each player state
 * that carries a status replaces the old one, and its day is compared with the day kept in the
 * user prefs to choose at most one mailbox message. Whether the period was active is also noted on
 * the way into a level, and the experience bonus is paid by that note.
 */
#include "meta/events/sunflower/SunflowerManager.h"

#include <memory>

#include "backend/operations/ClientOperationManager.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/responses/PlayerStateResponse.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"

DESCRIBE(SunflowerManager) {
    STATE(m_initialized, m_sunflowerStatus, m_activeStateOnLevelStart);
    INJECTS(m_gameParameters, m_clientOperationManager, m_userPrefs, m_mailbox, m_coreProgress, m_rewardManager);
}

void SunflowerManager::Dispose() {
    // A second call returns here, so the base class is disposed once.
    if (std::exchange(m_disposed, true)) return;
    m_disposables.Clear();
    Super::Dispose();
}

void SunflowerManager::Init(Delegate<void(const TypeInfo&)> onInitDone) {
    // Takes the first loaded signal and no more, so a later one neither replaces the config nor
    // calls `onInitDone` again. The delegate is captured by value because it may run long after
    // Init returns.
    m_gameParameters->AppConfigLoaded().WhereTrue().First().Subscribe(m_disposables,
                                                                      [=, this] { Initialize(onInitDone); });
    EventManager::AsObservable<Event_OnTransitionStarted>().Subscribe(
        m_disposables, [this](const Event_OnTransitionStarted& transition) { OnTransitionStarted(transition); });
}

void SunflowerManager::Initialize(Delegate<void(const TypeInfo&)> onInitDone) {
    m_config = m_gameParameters->Data().sunflowerConfig;
    // Set before the callback, so that a listener that asks IsInit at once gets true.
    m_initialized = true;
    onInitDone(GetTypeInfo());
}

void SunflowerManager::OnTransitionStarted(const Event_OnTransitionStarted& transition) {
    // Other transitions leave the note alone, so it still holds back on the map, where the button
    // reads it through LastActiveStatus.
    if (transition.toState == GlobalState::Core) m_activeStateOnLevelStart = IsActive();
}

// Also drops the subscriptions, so Init has to run again before a config arrives or transitions
// are noted. What the user prefs remember is kept.
void SunflowerManager::Reset() {
    m_initialized = false;
    m_config.reset();
    m_sunflowerStatus.reset();
    m_disposables.Clear();
}

void SunflowerManager::SetPlayerStateResponse(const PlayerStateResponse& response) {
    // A response without a status leaves the previous one in force.
    if (!response.SunflowerStatus) return;
    m_sunflowerStatus = response.SunflowerStatus;
    const int day = m_sunflowerStatus->Day;
    PostMessages(day);
    // The record only rises here: a streak that falls from day 5 to day 1 leaves it at 5.
    if (day > MaxSunflowerDay()) SetMaxSunflowerDay(day);
}

// A status is enough: the switch, the saga level and the period do not count here, as the server has decided.
void SunflowerManager::PostMessages(int day) {
    // The order of the branches is the priority: the first popup, then a waiting bundle, then a
    // change of day. Each branch saves the day, so the next status is compared with this one. With
    // day 3 saved, day 4 posts the welcome, day 2 the reset, and day 3 again nothing, unless a
    // bundle is waiting.
    if (!PopupShown()) {
        SetPopupShown(true);
        m_mailbox->Post<ShowSunflowerPopupMessage>();
        SetLastDayShown(day);
    } else if (HasRewardToClaim()) {
        SetLastDayShown(day);
        m_mailbox->Post<ShowSunflowerLastDayMessage>();
    } else if (const int shown = LastDayShown(); day == 1 && shown != 1) {
        SetLastDayShown(1);
        m_mailbox->Post<ShowSunflowerResetTooltipMessage>();
    } else if (day > shown) {
        SetLastDayShown(day);
        m_mailbox->Post<ShowSunflowerWelcomeTooltipMessage>();
    } else if (day < shown) {
        SetLastDayShown(day);
        m_mailbox->Post<ShowSunflowerResetTooltipMessage>();
    }
}

const std::vector<SunflowerConfig::SunflowerRewardConfig>& SunflowerManager::DailyRewards() const {
    // The empty list is static so that the returned reference stays valid without a config. A
    // reference into the config does not outlive Reset, so callers should not keep it.
    static const std::vector<SunflowerConfig::SunflowerRewardConfig> none;
    return m_config ? m_config->dailyRewards : none;
}

int SunflowerManager::LastDay() const {
    return static_cast<int>(DailyRewards().size());
}

bool SunflowerManager::IsActive() const {
    if (!m_config || !m_config->enabled || !m_sunflowerStatus) return false;
    const std::int64_t now = m_clientOperationManager->ServerUTCTime();
    // Both ends are exclusive. With a start of 1000 and an end of 5000, the period is active from
    // 1001 to 4999.
    return m_sunflowerStatus->StartTimeTimestamp < now && now < m_sunflowerStatus->EndTimeTimestamp;
}

bool SunflowerManager::IsUnlocked() const {
    return m_config && m_config->enabled && m_coreProgress->CurrentSagaLevel() >= m_config->requiredSagaLevel;
}

// Taken from the state at the level's start, so that a period that ends during the level still pays.
int SunflowerManager::GetXpGain() const {
    // A config that is switched off stops the bonus even after a level began with it. A config
    // that is absent does not, and the note and the status then decide.
    if (m_config && !m_config->enabled) return 0;
    if (!m_activeStateOnLevelStart || !m_sunflowerStatus) return 0;
    return m_sunflowerStatus->BonusXpPerLevel;
}

TimeSpan SunflowerManager::GetTimeDurationTillEnd() const {
    // IsActive also guarantees that there is a status to read below. With an end of 90000 ms and a
    // server time of 30000 ms the result is one minute; the button takes zero as the end.
    if (!m_initialized || !IsActive()) return {};
    return DateTimeUtils::FromMillisSinceEpoch(m_sunflowerStatus->EndTimeTimestamp) -
           DateTimeUtils::FromMillisSinceEpoch(m_clientOperationManager->ServerUTCTime());
}

bool SunflowerManager::HasRewardToClaim() const {
    return m_rewardManager->GetExistingRewardBundle(BundleSourceType::Sunflower).has_value();
}

std::optional<PaddockMeta::Reward> SunflowerManager::GetReward() const {
    const auto bundle = m_rewardManager->GetExistingRewardBundle(BundleSourceType::Sunflower);
    if (!bundle) return std::nullopt;
    return RewardManager::CreateRewardFromBundle(*bundle);
}

bool SunflowerManager::PopupShown() const {
    return m_userPrefs->GetBool(POPUP_SHOWN_KEY);
}

void SunflowerManager::SetPopupShown(bool shown) {
    m_userPrefs->SetBool(POPUP_SHOWN_KEY, shown);
}

int SunflowerManager::LastDayShown() const {
    return m_userPrefs->GetInt(LAST_DAY_SHOWN_KEY);
}

void SunflowerManager::SetLastDayShown(int day) {
    m_userPrefs->SetInt(LAST_DAY_SHOWN_KEY, day);
}

int SunflowerManager::MaxSunflowerDay() const {
    return m_userPrefs->GetInt(MAX_SUNFLOWER_DAY);
}

void SunflowerManager::SetMaxSunflowerDay(int day) {
    m_userPrefs->SetInt(MAX_SUNFLOWER_DAY, day);
}
