/*
 * Runs the challenge that opens once a player passes the saga's cap, from the server's event list
 * to the final rewards. SetData takes in the player state, stores the caps and corrects the
 * screen. The mailbox messages posted here lead back to JoinEvent and CompleteEvent, whose
 * routines show popups and record what has been seen. In between, GetNextLevelIndex picks a level,
 * UpdateProgress counts a win and OnLevelCompleted queues the token flow. Caps and claimed
 * co-operative rewards are kept in the preferences as JSON, so they outlast the session.
 */
#include "meta/events/endgame/EndGameEventManager.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/responses/EventResponse.h"
#include "backend/responses/PlayerStateResponse.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/MapEvents.h"
#include "core/events/records/NotificationEvents.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "economy/rewards/RewardManager.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "level/model/content/ILevelContentManager.h"
#include "meta/events/endgame/EndGameEventPopups.h"
#include "meta/events/endgame/LevelPoolManager.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "services/notifications/NotificationsConfig.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(EndGameEventManager::MaxSagaLevel) {
    FIELDS(LevelList);
}

DESCRIBE(EndGameEventManager) {
    INJECTS(m_coreProgress, m_levelContentManager, m_coreManager, m_levelPoolManager, m_notificationsConfig);
}

namespace {

// Join schedules the reminder and CancelNotification withdraws it under this one id, so both must
// use the same.
constexpr const char* EndNotificationId = "brisas_challenge_event_end";
constexpr const char* LastScreenShownKey = "LastScreenShown";
// How often the server is asked for rewards that are due, before the end is shown without them.
constexpr int MaxCompletionAttempts = 3;

} // namespace

void EndGameEventManager::OnContextStart() {
    Super::OnContextStart();

    const std::string status = m_userPrefs->GetString(END_GAME_EVENT_COOPERATIVE_REWARDS_CLAIMED);
    // A missing or unreadable record becomes a blank one, which belongs to no event.
    m_cooperativeRewardsStatus = TryFromJsonText<CooperativeRewardsStatus>(status).value_or(CooperativeRewardsStatus());
    if (status.empty()) SaveCooperativeRewardsStatus();

    // The pools depend on the cap, and its offline fallback needs the level count, so both wait
    // for the levels.
    m_levelContentManager->LevelsLoaded().WhereTrue().Subscribe(
        this, [this] { m_levelPoolManager->GenerateEndGameDifficultyLevelPools(GetCachedMaxSagaLevel()); });
    ::EventManager::Connect<Event_OnLevelLoaded>(
        this, [this](const Event_OnLevelLoaded& event) { m_loadedLevelType = event.levelType; });
    ::EventManager::Connect(SimpleEvent::LevelCompleted, this, &EndGameEventManager::OnLevelCompleted);
}

void EndGameEventManager::SetData(const PlayerStateResponseBase& state) {
    // The new events have to be in place first, because every later step reads them.
    SetEvents(state.EndGameEvents);
    StoreCaps();
    // Claims are kept by index alone, so those of another event would mark this one's rewards as
    // taken. A different id therefore starts a new record.
    if (const Event event = GetParticipatingEvent(); event && event->EventId != m_cooperativeRewardsStatus.EventId()) {
        ResetCooperativeRewardsStatus(event);
    }
    LeaveEndGameScreenIfOver();
    RefreshCurrentEvent();
    if (IsInMetaGameScreen()) ReturnToEndGameScreenIfTakingPart();
}

int EndGameEventManager::SagaLevel() const {
    return m_coreProgress->CurrentSagaLevel();
}

// A cap that the player has passed stays until a higher one arrives.
void EndGameEventManager::StoreCaps() {
    MaxSagaLevel caps;
    for (const Event& event : Events()) {
        // At saga level 120, caps of 100 and 150 store only 150. Ended events add nothing.
        if (!HasEventEnded(*event) && SagaLevel() < event->MaxSagaLevel) caps.LevelList.push_back(event->MaxSagaLevel);
    }
    if (!caps.LevelList.empty()) m_userPrefs->SetString(END_GAME_EVENT_MAX_LEVEL_SAGA, ToJsonText(caps));
}

void EndGameEventManager::LeaveEndGameScreenIfOver() {
    // While an end is still to be shown the screen stays, as Complete itself turns it back to the
    // saga.
    if (!IsEndGameScreenMode() || HasEventToComplete()) return;

    const Event onDate = GetEventOnDate();
    // With a cap of 100, a player on level 100 is sent back to the saga and one on 101 stays. A
    // list that has events but none on date changes nothing.
    if (EventList().empty() || (onDate && onDate->MaxSagaLevel >= SagaLevel())) {
        ::EventManager::Send(Event_LevelTypeUpdated(LevelType::Saga));
    }
}

void EndGameEventManager::ReturnToEndGameScreenIfTakingPart() {
    if (IsEndGameScreenMode() || HasEventToComplete() || !IsParticipatingInEvent()) return;
    ::EventManager::Send(Event_LevelTypeUpdated(LevelType::EndGameEvent));
}

// The count is only stored once the levels have loaded: a cap of 0 would end the saga before it began.
void EndGameEventManager::SetupOffline() const {
    const int levelCount = m_coreManager->TotalLevelCount();
    // Only an empty entry is filled, so a cap that came from the server is never overwritten by
    // the level count.
    if (levelCount > 0 && m_userPrefs->GetString(END_GAME_EVENT_MAX_LEVEL_SAGA).empty()) {
        m_userPrefs->SetString(END_GAME_EVENT_MAX_LEVEL_SAGA, ToJsonText(MaxSagaLevel{{levelCount}}));
    }
}

int EndGameEventManager::GetCachedMaxSagaLevel() const {
    SetupOffline();
    const auto caps = TryFromJsonText<MaxSagaLevel>(m_userPrefs->GetString(END_GAME_EVENT_MAX_LEVEL_SAGA));
    // Takes the first cap in stored order, not the smallest. The margin of one keeps a cap that
    // has just been passed: with caps 100 and 150, level 101 still gives 100, so
    // HasReachedMaxSagaLevel is true, while level 102 gives 150 and it is false.
    for (const int cap : caps ? caps->LevelList : std::vector<int>()) {
        if (cap >= SagaLevel() - 1) return cap;
    }
    // With no cap that fits, the player's own level stands in, and the saga does not count as
    // finished.
    return SagaLevel();
}

bool EndGameEventManager::HasReachedMaxSagaLevel() const {
    return GetCachedMaxSagaLevel() < SagaLevel();
}

int EndGameEventManager::GetLevelRequirement() const {
    // The time is read once, so that all events are judged against the same moment.
    const Event next = Earliest([now = Now()](const auto& event) { return now < event.End || now < event.Start; });
    return next ? next->MaxSagaLevel : -1;
}

auto EndGameEventManager::FindUpcomingEvent() const -> EventPointer {
    return Earliest([this](const auto& event) { return Now() < event.Start && SagaLevel() >= event.MaxSagaLevel; });
}

auto EndGameEventManager::Earliest(const std::function<bool(const EndGameEventResponse&)>& isWanted) const -> Event {
    Event earliest;
    for (const Event& event : Events()) {
        // Of two events with the same start, the one listed first wins. The result is null when
        // none is wanted.
        if (isWanted(*event) && (!earliest || event->Start < earliest->Start)) earliest = event;
    }
    return earliest;
}

int EndGameEventManager::GetMaxSagaLevel(const Event& event) {
    return event ? event->MaxSagaLevel : std::numeric_limits<int>::max();
}

bool EndGameEventManager::CanParticipate(const EventResponse& event) const {
    // The cap itself must be passed: with a cap of 100, level 101 is the first that qualifies.
    return IsEventOnDate(event) && Own(event).MaxSagaLevel < SagaLevel();
}

bool EndGameEventManager::ShouldParticipatingInEvent() const {
    const Event event = GetCurrentEvent();
    // A negative cap keeps an event from being joined at all.
    return event && event->MaxSagaLevel >= 0;
}

bool EndGameEventManager::IsParticipatingInEvent() const {
    return IsParticipatingInEvent(SagaLevel());
}

bool EndGameEventManager::IsParticipatingInEvent(int sagaLevel) const {
    const Event event = GetCurrentEvent();
    // The start has to have been shown as well, so this stays false until Join has recorded it,
    // however far the player is.
    return HasEventStartBeenShown(event) && event->MaxSagaLevel >= 0 && event->MaxSagaLevel < sagaLevel;
}

bool EndGameEventManager::IsEndGameScreenMode() const {
    return m_userPrefs->GetInt(LastScreenShownKey) == static_cast<int>(LevelType::EndGameEvent);
}

int EndGameEventManager::CurrentEventScore() const {
    const Event event = GetCurrentEvent();
    return event ? event->Progress.Score : 0;
}

int EndGameEventManager::LevelCount() const {
    const Event event = GetCurrentEvent();
    return event ? event->Progress.LevelIndex : 0;
}

int EndGameEventManager::Seed() const {
    const Event event = GetCurrentEvent();
    return event ? static_cast<int>(event->Start) : -1;
}

int EndGameEventManager::GetNextLevelIndex() {
    // Cleared first, so that when no level is found OnLevelCompleted cannot mark the previous one
    // as played.
    m_currentLevelPoolItem = nullptr;
    const Event event = GetCurrentEvent() ? GetCurrentEvent() : GetEventOnDate();
    if (event && !event->LevelDifficulty.empty()) {
        const auto index = static_cast<unsigned>(event->Progress.LevelIndex);
        // The difficulties repeat in a cycle: with 3 of them, level index 7 uses entry 1, since 7
        // % 3 is 1.
        const int difficulty = event->LevelDifficulty[index % event->LevelDifficulty.size()];
        // The sum is made in unsigned numbers, where passing the limit wraps round; in signed ones
        // it would be undefined. The seed moves on by one with each win, so a level that was not
        // won is asked for again with the same values.
        const auto seed = static_cast<int>(static_cast<unsigned>(Seed()) + index);
        m_currentLevelPoolItem = m_levelPoolManager->GetEndGameLevel(difficulty, seed);
    }
    if (m_currentLevelPoolItem) return m_levelContentManager->GetLevelNumber(m_currentLevelPoolItem->LevelName);

    Debug::LogErrorFormat("End Game Event failed to fetch level with total level count:{0}",
                          m_levelContentManager->Levels().size());
    return 0;
}

void EndGameEventManager::UpdateProgress() {
    constexpr int PointsForAWin = 1;
    // Counted before the analytics are sent, so the totals reported there include this win.
    UpdateProgressInternal(PointsForAWin);
    if (const Event event = GetCurrentEvent()) SendEventProgressAnalytics(*event, PointsForAWin);
}

void EndGameEventManager::UpdateProgressInternal(int scoreGain) {
    if (const Event event = GetParticipatingEvent()) {
        // Changes only the event held in memory; no server operation is applied here. The index
        // chooses the next level, while the score decides places and rewards.
        ++event->Progress.LevelIndex;
        event->Progress.Score += scoreGain;
    }
}

void EndGameEventManager::OnLevelCompleted() {
    // The type comes from the last level loaded, so winning a saga level posts nothing, even for a
    // player who takes part.
    if (m_loadedLevelType != LevelType::EndGameEvent || !IsParticipatingInEvent()) return;

    m_mailbox->Post<EndGameTokenFlowMessage>();
    if (m_currentLevelPoolItem) m_currentLevelPoolItem->IsPlayed = true;
}

void EndGameEventManager::SendEventStartMessage() {
    // Posted until Join has recorded the start, so a player who left before that is asked again.
    if (ShouldParticipatingInEvent() && !IsParticipatingInEvent()) m_mailbox->Post<EndGameEventStartMessage>();
}

void EndGameEventManager::SendEventEndMessage(const EventResponse&) {
    m_mailbox->Post<EndGameEventEndMessage>();
    // On a meta screen the mailbox is asked to run now.
    if (IsInMetaGameScreen()) ::EventManager::Send(Event_RequestSequenceRun());
}

void EndGameEventManager::JoinEvent(Delegate<> onDone) {
    // An early return in Join also ends its routine, so the waiting mailbox action is released on
    // every path.
    Join(GetCurrentEvent()).AsObservable().Subscribe(this, onDone);
}

// The pointer is taken by value, which keeps the event alive while the routine is suspended.
Routine EndGameEventManager::Join(Event event) {
    if (!event || !IsEventReadyToStart(*event)) {
        Debug::LogError("[EventManager] Trying to Join " + EventName() +
                        (event ? " event but is not ready to start" : " event but no event ongoing"));
        co_return;
    }
    if (HasEventStartBeenShown(event)) co_return;

    NotificationRequestEvent reminder;
    reminder.NotificationId = EndNotificationId;
    // With 60 minutes configured, an event that ends at 18:00 local time sends its reminder at
    // 17:00.
    reminder.DeliveryTime =
        GetEndTimeAsLocalTime(*event).AddMinutes(-m_notificationsConfig->Data().MinutesBeforeEndNotification);
    ::EventManager::Send(reminder);
    // Applied before the popup is awaited, so quitting with the popup open does not lose the
    // joining.
    TryJoinEndGameEvent(SagaLevel());

    // When no popup can be shown, the joining goes on without one.
    if (const Ref<EndGameEventStartPopup> popup = PopupHost::Show<EndGameEventStartPopup>()) {
        co_await popup->OnCloseAsObservable().First();
    }
    // Stored before the events below go out, so that their handlers already find the player taking
    // part.
    m_userPrefs->SetString(StartShownKey(), event->EventId);
    ::EventManager::Send(Event_EndGameEventStarted());
    ::EventManager::Send(Event_LevelTypeUpdated(LevelType::EndGameEvent));
    ResetCooperativeRewardsStatus(event);
}

bool EndGameEventManager::ShouldJoin(int sagaLevel) const {
    const int cap = GetMaxSagaLevel(GetCurrentEvent());
    // Without an event the cap is the largest int, which no saga level reaches.
    return cap >= 0 && sagaLevel >= cap;
}

// A player who has points has joined already, on this device or another.
void EndGameEventManager::TryJoinEndGameEvent(int sagaLevel) {
    if (ShouldJoin(sagaLevel) && CurrentEventScore() < 1) {
        m_clientOperationManager->Apply<ClientOperations::JoinEndGameEventOperation>();
    }
}

void EndGameEventManager::CompleteEvent(Delegate<> onDone) {
    Complete(GetEndedEvent()).AsObservable().Subscribe(this, onDone);
}

Routine EndGameEventManager::Complete(Event event) {
    if (!event) co_return;
    // The end has been seen already, so what is left is claimed without popups.
    if (HasEventEndBeenShown(event)) co_return ClaimRewardsSilently(*event);
    // When the server cannot be reached nothing is marked as shown, and the event stays to be
    // completed later.
    if (!co_await FetchRewards(event)) co_return;

    CancelNotification();
    SendEventEndAnalytics(*event);
    ResetEvent();
    // The group's share is handed out on the meter.
    if (const auto shared = GetExistingCooperativeRewardBundle(); shared && !shared->IsEmpty()) {
        // An info popup that is already open gives way to a new one, which is handed the ended
        // event and whose closing is awaited here.
        PopupHost::CloseIfVisible<EndGameEventInfoPopup>();
        if (const Ref<EndGameEventInfoPopup> info = PopupHost::Show<EndGameEventInfoPopup>()) {
            info->SetData(event);
            co_await info->OnCloseAsObservable().First();
        }
    }
    // The place's reward comes last, after the group's share has been dealt with.
    co_await HandleLeaderboardsRewardOnComplete(event);
}

void EndGameEventManager::CancelNotification() {
    NotificationCancelEvent cancellation;
    cancellation.NotificationId = EndNotificationId;
    ::EventManager::Send(cancellation);
}

// It is given the event, which can no longer be found once its only bundle has been claimed. The end popup claims the
// place's bundle.
Routine EndGameEventManager::HandleLeaderboardsRewardOnComplete(Event event) {
    if (const Ref<EndGameEventEndPopup> popup = PopupHost::Show<EndGameEventEndPopup>()) {
        co_await popup->OnCloseAsObservable().First();
    }
    // Recorded only once the popup has closed, so quitting with it open brings the end up again.
    m_userPrefs->SetString(EndShownKey(), event->EventId);
    ::EventManager::Send(Event_EndGameEventEnded());
    ::EventManager::Send(Event_LevelTypeUpdated(LevelType::Saga));
    // Both bundles are looked up before the loop starts, so claiming the first cannot change what
    // is found for the second. Only bundles without items are claimed here, as they have nothing
    // for a popup to hand out.
    for (const auto& bundle : {GetExistingCooperativeRewardBundle(), GetExistingRewardBundle()}) {
        if (bundle && bundle->IsEmpty()) m_rewardManager->ClaimReward(bundle->Id);
    }
}

// Asks the server a few times for a reward that it still owes. False when it could not be reached: the end waits for
// another visit then. An answer without the reward shows the end as it stands.
Task<bool> EndGameEventManager::FetchRewards(Event event) {
    // Both conditions are checked again after each answer, so the loop stops as soon as the reward
    // has arrived or is no longer owed, and after 3 requests at most.
    for (int attempt = 0; attempt < MaxCompletionAttempts && ShouldHaveRewardsToClaim(*event) && !HaveRewardsToClaim();
         ++attempt) {
        m_clientOperationManager->Apply<ClientOperations::CompleteEventOperation>();
        if (!co_await m_clientOperationManager->FlushRoutine()) co_return false;
        // The contents are copied into the same object, because Complete holds this pointer and
        // reads the event afterwards. An event that is no longer found keeps its old data.
        if (const Event updated = GetEvent(event->EventId)) *event = *updated;
    }
    co_return true;
}

void EndGameEventManager::ResetEvent() {
    Super::ResetEvent();
    // Retries counted in this challenge must not carry over into the next one.
    m_coreManager->ResetLevelRetryCount(LevelType::EndGameEvent);
}

bool EndGameEventManager::ShouldHaveRewardsToClaim(const EventResponse& event) const {
    // Without a point nothing is owed, so FetchRewards asks the server for nothing.
    return Own(event).Progress.Score > 0 && Super::ShouldHaveRewardsToClaim(event);
}

auto EndGameEventManager::GetReachedCooperativeRewards(const EventResponse& event) const -> Items {
    const int score = CalculateTotalCooperativeScore(Own(event));
    Items items;
    for (const LeagueEventResponse::Reward& reward : Own(event).CooperativeRewards) {
        // Rewards add up: with thresholds of 10, 25 and 50, a sum of 30 gives the items of the
        // first two. The test for a score above 0 keeps a threshold of 0 from counting before
        // anyone has scored. Equal items are not merged.
        if (score > 0 && score >= reward.Threshold) items.insert(items.end(), reward.Items.begin(), reward.Items.end());
    }
    return items;
}

int EndGameEventManager::GetMaxCooperativeThreshold(const EndGameEventResponse& event) {
    int threshold = 0;
    for (const LeagueEventResponse::Reward& reward : event.CooperativeRewards) {
        // Looks at every reward, so their order does not matter. Without rewards the result is 0.
        threshold = std::max(threshold, reward.Threshold);
    }
    return threshold;
}

void EndGameEventManager::SetCooperativeRewardStatus(std::size_t index) {
    m_cooperativeRewardsStatus.SetClaimed(index);
    // Saved at once, so that a reward already seen does not fly again after a restart.
    SaveCooperativeRewardsStatus();
}

void EndGameEventManager::ResetCooperativeRewardsStatus(const Event& event) {
    // The event must not be null. One without co-operative rewards leaves the stored record as it
    // was, including its event id.
    if (event->CooperativeRewards.empty()) return;

    m_cooperativeRewardsStatus.Reset(event->EventId, event->CooperativeRewards.size());
    SaveCooperativeRewardsStatus();
}

void EndGameEventManager::SaveCooperativeRewardsStatus() {
    m_userPrefs->SetString(END_GAME_EVENT_COOPERATIVE_REWARDS_CLAIMED, ToJsonText(m_cooperativeRewardsStatus));
}

AnalyticsParameters EndGameEventManager::GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                                             int pointCollected) const {
    AnalyticsParameters parameters = Super::GetAnalyticsParametersProgressEvent(event, pointCollected);
    parameters.Set("event_level_index", ToText(Own(event).Progress.LevelIndex));
    // The gain of this report, beside the running total: a fifth win sends 1 here and 5 below.
    parameters.Set("points_collected", ToText(pointCollected));
    parameters.Set("points_total", ToText(Own(event).Progress.Score));
    return parameters;
}

AnalyticsParameters EndGameEventManager::GetAnalyticsParametersEndEvent(const EventResponse& event) const {
    AnalyticsParameters parameters = Super::GetAnalyticsParametersEndEvent(event);
    parameters.Set("event_level_index", ToText(Own(event).Progress.LevelIndex));
    parameters.Set("points_total", ToText(Own(event).Progress.Score));
    return parameters;
}
