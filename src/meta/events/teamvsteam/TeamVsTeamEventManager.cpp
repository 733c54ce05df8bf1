/*
 * Keeps the client's side of the team event: which events run, which round the clock is in, what
 * the player has joined, earned and claimed. Server data enters through SetData, which may rebuild
 * the device's record of an event, and that record, reached through Local and OwnProgress, feeds
 * the methods for rounds, scores and tokens. Rounds are numbered from 1 and are worked out from
 * the clock, while the record holds the round the player is active in, so the two can differ until
 * SetActiveRound moves the record on. Rewards are bundles held by the reward manager and matched
 * to events by their ids. Methods that take an event id do nothing, or return zero or false, when
 * the record belongs to another event.
 */
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"

#include <algorithm>
#include <charconv>

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/responses/PlayerStateResponse.h"
#include "config/parameters/EventConfigs.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/MapEvents.h"
#include "core/events/records/SceneEvents.h"
#include "core/events/records/ShopEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/rules/TutorialKeys.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "economy/gifts/UnlockPopup.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/RewardManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "meta/events/teamvsteam/TeamVsTeamEventEndPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventStartPopup.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamVsTeamEventManager) {
    INJECTS(m_coreProgress, m_inventory, m_metaGameParameters);
    STATE(m_localProgress, m_lastDataSyncTime);
}

namespace {

constexpr std::int64_t MillisecondsPerMinute = 60'000;

// An event without a skin configuration gives an empty text. Upper case is needed because the
// result becomes the middle part of the localization keys built below.
std::string SkinOf(const EventResponse& event) {
    return event.EventSkinConfiguration ? Strings::ToUpper(event.EventSkinConfiguration->skin) : "";
}

bool Holds(const std::vector<int>& days, int day) {
    return std::ranges::find(days, day) != days.end();
}

// Keeps the day lists free of duplicates, so completing or resolving the same day twice leaves one
// entry.
void AddOnce(std::vector<int>& days, int day) {
    if (!Holds(days, day)) days.push_back(day);
}

// The two parts of "<event>_<suffix>", or nothing for any other form.
std::optional<std::pair<std::string, std::string>> SplitBundleId(const std::string& id) {
    // Exactly two parts are accepted, so "spring_3" splits into "spring" and "3", while "spring"
    // and "my_spring_3" are both refused. An event id that itself holds an underscore therefore
    // never matches a bundle.
    const std::vector<std::string> parts = Strings::Split(id, "_");
    if (parts.size() != 2) return std::nullopt;
    return std::pair(parts[0], parts[1]);
}

} // namespace

void TeamVsTeamEventManager::OnContextStart() {
    Super::OnContextStart();

    ::EventManager::Connect<Event_OnStartLoadingLevel>(this, [this](const Event_OnStartLoadingLevel&) {
        // The event is noted when the level starts loading, so tokens go to the event the level
        // was begun under even if another becomes current before it is finished. For a player who
        // has not joined, the id is empty, which no record matches, and OnLevelCompleted then does
        // nothing.
        const Event event = GetCurrentEvent();
        m_levelEventId = IsEventJoined(event) ? event->EventId : "";
        m_levelStarted = true;
    });
    ::EventManager::Connect(SimpleEvent::LevelCompleted, this, [this] {
        // A completion that arrives before any level was started in this context has no noted
        // event and is ignored.
        if (m_levelStarted) OnLevelCompleted(m_levelEventId);
    });
    ::EventManager::Connect(this, &TeamVsTeamEventManager::OnBackToLobby);
    ::EventManager::Connect<Event_InventoryItemChanged>(
        this, [this](const Event_InventoryItemChanged&) { CheckTokenDoublerStatus(); });
    m_clientOperationManager->FlushCompleted().WhereTrue().Subscribe(this, [this] { CheckTokenDoublerStatus(); });
    ::EventManager::Connect<Event_SpecialOfferBeginPurchase>(
        this, [this](const Event_SpecialOfferBeginPurchase&) { OnPurchaseBegin(); });
    ::EventManager::Connect<Event_StorePurchaseCompleted>(
        this, [this](const Event_StorePurchaseCompleted&) { OnPurchaseCompleted(); });
}

// ---- The server's events ----

void TeamVsTeamEventManager::SetData(const PlayerStateResponseBase& state) {
    // Sorted on a copy, as the state is const. Events are in order of their end from here on, and
    // the stable sort keeps the server's order for those that end at the same moment.
    std::vector<Event> events = state.TeamVsTeamEvents;
    std::ranges::stable_sort(events, {}, [](const Event& event) { return event->End; });
    SetEvents({});

    std::vector<Event> listed;
    for (const Event& event : events) {
        listed.push_back(event);
        // The published list grows by one event per step, so while an event is being rebuilt the
        // manager already knows it and those that end before it. RebuildFromServer still gets the
        // full list, since the event the record belongs to may come later.
        SetEvents(listed);
        RebuildFromServer(event, events);
    }
    // Set before the two calls below, so whatever they ask about the age of the data sees it as
    // fresh.
    m_lastDataSyncTime = Now();
    RefreshCurrentEvent();
    ClaimPastEventRewards();
}

// A player who joined on another device, or whose save was lost, takes up the server's record of the event. A record
// of an event that no longer runs gives way to it, or that player would earn nothing and be asked for a side on every
// visit to the map.
void TeamVsTeamEventManager::RebuildFromServer(const Event& event, const std::vector<Event>& events) {
    // The clock is read once, so each event is judged against the same moment. The start belongs
    // to the event and the end does not: at exactly End it no longer runs.
    const std::int64_t now = Now();
    const auto runs = [now](const Event& each) { return each->Start <= now && now < each->End; };
    const bool heldRuns = std::ranges::any_of(events, [&](const Event& each) {
        return HasAnyLocalProgress() && each->EventId == Local().eventId && runs(each);
    });
    // Nothing is rebuilt while the record belongs to an event that still runs, so progress known
    // only to the device, such as tokens not yet visualized, is not wiped by a server update. An
    // event without a side on the server has nothing to restore.
    if (heldRuns || !event->Progress || event->Progress->Team == static_cast<int>(TvT::Team::Undefined) ||
        !runs(event)) {
        return;
    }
    // The round is that of the moment the side was chosen, not the present one. If the side was
    // picked in round 2 and round 4 is running, the record starts with active round 2, and
    // HasUnresolvedRound can then still report that round.
    const auto round = static_cast<int>(RoundOf(*event, event->Progress->TeamSelectedOn) + 1);
    OnEventJoined(event->EventId, event->Progress->Team, round, GetLastRewardDay(event),
                  event->Progress->TeamSelectedOn);
    // Has to follow OnEventJoined, which replaces the whole record and would discard a day set
    // earlier.
    Local().day = GetScoreDay(event);
    // This is the key StartEvent writes when its popup is done, so a rebuilt event counts as
    // already introduced.
    m_userPrefs->SetString(StartShownKey(), event->EventId);
}

// ---- Rounds ----

std::int64_t TeamVsTeamEventManager::RoundLength(const EventResponse& event) const {
    // Multiplied as the server does, in 32 bits.
    return static_cast<std::int64_t>(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Own(event).DailyRewardTimerMinutes) * 60'000U));
}

// Counts whole rounds since the start, from zero; callers add 1 to get the day. With rounds of
// 3,600,000 ms, a time 7,500,000 ms after the start gives 2, which is day 3. A length of zero
// gives 0 instead of a division by zero, so such an event stays on day 1.
std::int64_t TeamVsTeamEventManager::RoundOf(const EventResponse& event, std::int64_t time) const {
    const std::int64_t length = RoundLength(event);
    return length == 0 ? 0 : (time - event.Start) / length;
}

int TeamVsTeamEventManager::GetCurrentRewardDay(const Event& event) const {
    return event ? static_cast<int>(RoundOf(*event, Now()) + 1) : 0;
}

int TeamVsTeamEventManager::GetDay(const Event& event, std::int64_t time) const {
    return event ? static_cast<int>(RoundOf(*event, time) + 1) : 0;
}

// The day the server's score belongs to, taken from the score's own time. It can lag behind the
// current day, and 0 means there is no progress to date.
int TeamVsTeamEventManager::GetScoreDay(const Event& event) const {
    return event && event->Progress ? GetDay(event, event->Progress->ScoreTime) : 0;
}

// Takes the last slot in the list, not the highest day, so it relies on the rewards being listed
// in order of their days.
int TeamVsTeamEventManager::GetLastRewardDay(const Event& event) {
    return event && !event->DailyRewards.empty() ? event->DailyRewards.back().Day : 0;
}

// Counts only full rounds that still fit before the end: with two and a half rounds left the
// result is 2.
int TeamVsTeamEventManager::GetRemainingDays(const Event& event) const {
    if (!event) return 0;
    const std::int64_t length = RoundLength(*event);
    return length == 0 ? 0 : static_cast<int>((event->End - Now()) / length);
}

// 0 stands for "not joined", as a joined event yields 1 or more when the join time is not before
// the start.
int TeamVsTeamEventManager::GetJoinDay(const Event& event) const {
    return event && HasLocalProgress(event->EventId) ? GetDay(event, Local().joinTime) : 0;
}

// The record is checked first because GetJoinDay returns 0 without one, and any day would pass a
// comparison with 0.
bool TeamVsTeamEventManager::WasJoined(const Event& event, int day) const {
    return event && HasLocalProgress(event->EventId) && day >= GetJoinDay(event);
}

// Gives the time to the end of the running round. With a length of 3,600,000 ms and 7,500,000 ms
// gone, two rounds have passed, and 3,600,000 + 7,200,000 - 7,500,000 leaves 3,300,000 ms, or 55
// minutes.
TimeSpan TeamVsTeamEventManager::GetTimeDurationTillNextReward(const Event& event) const {
    if (!event) return {};
    const std::int64_t length = RoundLength(*event);
    const std::int64_t since = Now() - event->Start;
    const std::int64_t passed = length == 0 ? 0 : since / length;
    return TimeSpan::FromMilliseconds(static_cast<double>(length + passed * length - since));
}

// Counts down to the end of the given day, which need not be the current one. Day 1 ends one
// length after the start, day 3 after three. A day that is already over gives zero, never a
// negative time.
TimeSpan TeamVsTeamEventManager::GetTimeDurationTillNextReward(const Event& event, int day) const {
    if (!event) return {};
    const std::int64_t left = event->Start + RoundLength(*event) * day - Now();
    return TimeSpan::FromMilliseconds(static_cast<double>(std::max<std::int64_t>(left, 0)));
}

// ---- Who may play ----

bool TeamVsTeamEventManager::CanJoin(const Event& event) const {
    if (!event) return false;
    // Measured from now, so that an event that never ends, or a cool-down that makes no sense, cannot carry the sum
    // past what the clock can hold.
    const std::int64_t now = Now();
    // More than the cool-down must be left. With a CoolDownMinutes of 30, joining is refused as
    // soon as exactly 1,800,000 ms remain. The widening to 64 bits comes before the
    // multiplication, so a large number of minutes cannot overflow an int.
    return event->Start <= now && now < event->End &&
           event->End - now > static_cast<std::int64_t>(event->CoolDownMinutes) * MillisecondsPerMinute;
}

bool TeamVsTeamEventManager::IsEventUnlocked(const Event& event) const {
    return event && m_coreProgress->CurrentSagaLevel() >= event->RequiredSagaLevel;
}

// Answers from the server's progress, whereas GetLocalTeamForRound answers from the device's
// record for one round. Progress is read without a check of its own, so IsEventJoined must be true
// only for an event that has it.
TvT::Team TeamVsTeamEventManager::GetTeam() const {
    const Event event = GetCurrentEvent();
    return IsEventJoined(event) ? static_cast<TvT::Team>(event->Progress->Team) : TvT::Team::Undefined;
}

TvT::Team TeamVsTeamEventManager::GetLocalTeamForRound(const std::string& eventId, int round) {
    TeamVsTeamLocalProgress* progress = OwnProgress(eventId);
    return progress ? progress->GetTeamForRound(round) : TvT::Team::Undefined;
}

// Missing progress or an empty side counts as expired however recent the sync was, because there
// is nobody to show. Otherwise only the age decides, and data exactly at the limit is still good.
bool TeamVsTeamEventManager::IsDataExpired(const Event& event) const {
    if (!event || !event->Progress || event->Progress->Members.empty() || event->Progress->Opponents.empty()) {
        return true;
    }
    return TimeSinceLastDataSync().TotalSeconds() > DATA_EXPIRATION_TIME_SEC;
}

TimeSpan TeamVsTeamEventManager::TimeSinceLastDataSync() const {
    return TimeSpan::FromMilliseconds(static_cast<double>(Now() - m_lastDataSyncTime));
}

bool TeamVsTeamEventManager::HalloweenEventEnabled() const {
    const auto& config = m_metaGameParameters->Data().tvtConfig;
    return config && config->halloweenEventEnabled;
}

bool TeamVsTeamEventManager::ChristmasEventEnabled() const {
    const auto& config = m_metaGameParameters->Data().tvtConfig;
    return config && config->christmasEventEnabled;
}

// Only the presence of the key matters, not its value. CompleteEvent removes it once the end has
// been claimed.
bool TeamVsTeamEventManager::IsEventOnInUI() {
    return KeyValueStore::HasKey(EVENT_ON_KEY);
}

// ---- What a round asks and offers ----

const TeamVsTeamEventResponse::PromptAndResponses* TeamVsTeamEventManager::GetPromptAndResponses(const Event& event,
                                                                                                 int round) {
    if (!event) return nullptr;
    const auto& prompts = event->PromptsAndResponses;
    const auto found = std::ranges::find(prompts, round, &TeamVsTeamEventResponse::PromptAndResponses::Round);
    return found != prompts.end() ? &*found : nullptr;
}

std::string TeamVsTeamEventManager::GetPromptText(const Event& event,
                                                  const TeamVsTeamEventResponse::PromptAndResponses* prompt) {
    if (!event || !prompt) return "";
    // Yields a localization key, not the text to show. A skin "spooky" with the prompt "Q1" gives
    // "TEAM_VS_TEAM_EVENT/SPOOKY/Q1".
    return Format("TEAM_VS_TEAM_EVENT/{0}/{1}", SkinOf(*event), prompt->Prompt); // unchecked
}

std::string TeamVsTeamEventManager::GetResponseText(const Event& event,
                                                    const TeamVsTeamEventResponse::PromptAndResponses* prompt,
                                                    TvT::Team team) {
    if (!event || !prompt || team == TvT::Team::Undefined) return "";
    const std::string& answer = team == TvT::Team::TeamA ? prompt->ResponseA : prompt->ResponseB;
    return Format("TEAM_VS_TEAM_EVENT/{0}/{1}", SkinOf(*event), answer); // unchecked
}

// Null means that the day has no slot, while a slot without items gives a pointer to an empty
// list. The pointer is valid only as long as the event and its rewards are.
const std::vector<InventoryItemStacked>* TeamVsTeamEventManager::GetRewards(const Event& event, int day) {
    if (!event) return nullptr;
    const auto& rewards = event->DailyRewards;
    const auto found = std::ranges::find(rewards, day, &TeamVsTeamEventResponse::DailyRewardSlot::Day);
    return found != rewards.end() ? &found->Items : nullptr;
}

// ---- Joining ----

void TeamVsTeamEventManager::JoinEvent(const std::string& eventId, TvT::Team team, int round, int maxRound) {
    // Only the operation is applied here. The record on the device is written by OnEventJoined.
    m_clientOperationManager->Apply<ClientOperations::TeamVsTeamEventJoinOperation>(eventId, static_cast<int>(team),
                                                                                    round, maxRound);
}

void TeamVsTeamEventManager::OnEventJoined(const std::string& eventId, int team, int round, int maxRound,
                                           std::int64_t joinTime) {
    // Starts a fresh record, so tokens, cached scores and day lists of whatever it held before are
    // gone. Call it only for a real join or a rebuild; a change of side within a joined event goes
    // through OnTeamSet, which keeps the rest.
    Local() = TeamVsTeamLocalProgress(maxRound);
    Local().eventId = eventId;
    Local().joinTime = joinTime;
    Local().activeRound = round;
    Local().SetTeamForRound(static_cast<TvT::Team>(team), round);
    SaveLocalProgress();
    // Announced last, so that a subscriber who looks at the record finds the new event and side
    // already in it.
    m_onJoinSubject.CompleteWith(static_cast<TvT::Team>(team));
}

void TeamVsTeamEventManager::SetTeam(const std::string& eventId, TvT::Team team, int round) {
    m_clientOperationManager->Apply<ClientOperations::SetTeamOperation>(eventId, static_cast<int>(team), round);
}

void TeamVsTeamEventManager::OnTeamSet(const std::string& eventId, int team, int round) {
    TeamVsTeamLocalProgress* progress = OwnProgress(eventId);
    if (!progress) return;
    progress->SetTeamForRound(static_cast<TvT::Team>(team), round);
    SaveLocalProgress();
}

// ---- Start and end ----

void TeamVsTeamEventManager::SendEventStartMessage() {
    const Event event = GetCurrentEvent();
    if (!event) return;
    // A joined player is still told about a round for which no side has been chosen. Only a side
    // for the current round makes the message needless.
    if (IsEventJoined(event) &&
        GetLocalTeamForRound(event->EventId, GetCurrentRewardDay(event)) != TvT::Team::Undefined) {
        return;
    }
    m_mailbox->AddMessage(std::make_shared<TeamVsTeamEventStartMessage>());
}

void TeamVsTeamEventManager::SendEventEndMessage(const EventResponse& /*endedEvent*/) {
    m_mailbox->AddMessage(std::make_shared<TeamVsTeamEventEndMessage>());
}

void TeamVsTeamEventManager::StartEvent(const Event& event, Delegate<> onDone) {
    if (!event) return onDone();
    // Each way out calls onDone, because the caller waits for it before going on. A refused event
    // is not marked as shown, so it can be offered later, for example once the required level is
    // reached.
    if (!CanParticipate(*event) || !IsEventUnlocked(event) || !CanJoin(event) || HasEventStartBeenShown(event)) {
        return onDone();
    }
    m_userPrefs->DeleteKey(TutorialShownKey(EVENT_TUTORIAL_KEY));
    ShowEventStartPopup(event).SubscribeToCompletion(this, [this, event, onDone] {
        m_userPrefs->SetString(StartShownKey(), event->EventId);
        onDone();
    });
}

Observable<> TeamVsTeamEventManager::ShowEventStartPopup(const Event& event) {
    const Ref<TeamVsTeamEventStartPopup> popup = TeamVsTeamEventStartPopup::Show(event, std::nullopt);
    return popup ? popup->FlowCompleted() : Streams::Just();
}

bool TeamVsTeamEventManager::HasEventEnded(const EventResponse& event) const {
    // Being past its end is not enough: an unclaimed completion bundle must exist as well. Once
    // that bundle is claimed through ClaimRewardBundle this turns false again, and the event also
    // drops out of PastEvents.
    return event.End < Now() && FindExistingCompletionBundle(event.EventId).has_value();
}

std::vector<TeamVsTeamEventManager::Event> TeamVsTeamEventManager::PastEvents() const {
    std::vector<Event> past;
    for (const Event& event : Events()) {
        if (HasEventEnded(*event)) past.push_back(event);
    }
    std::ranges::stable_sort(past, {}, [](const Event& event) { return event->End; });
    return past;
}

int TeamVsTeamEventManager::ClaimPastEventRewards() {
    if (m_rewardManager->GetExistingRewardBundles(BundleSourceType::TeamVsTeamEventCompletion).empty()) return 0;

    const std::vector<Event> past = PastEvents();
    std::vector<std::optional<InventoryItemBundle>> collected;
    for (std::size_t index = 1; index < past.size(); ++index) {
        collected.push_back(FindExistingCompletionBundle(past[index]->EventId));
    }
    const auto& config = m_metaGameParameters->Data().tvtConfig;
    // A setting of zero or less turns this step off. With 60, the event must have ended more than
    // 3,600,000 ms ago before its bundle is taken without a popup.
    if (!past.empty() && config && config->silentClaimTimeMinutes > 0 &&
        past.back()->End + static_cast<std::int64_t>(config->silentClaimTimeMinutes) * MillisecondsPerMinute < Now()) {
        collected.push_back(FindExistingCompletionBundle(past.back()->EventId));
    }
    for (const auto& bundle : collected) {
        ClaimRewardBundle(bundle);
    }
    return static_cast<int>(collected.size());
}

void TeamVsTeamEventManager::CompleteEvent(const Event& event, Delegate<> onDone) {
    if (!event || !HasEventEnded(*event) || HasEventEndBeenShown(event)) return onDone();

    auto claimed = std::make_shared<const bool>(false);
    // ShowEventEndPopup swaps the placeholder for the popup's own flag. The call is evaluated
    // before the lambda copies the pointer, so the callback sees the popup's flag; when no popup
    // opens, the placeholder's false remains.
    ShowEventEndPopup(event, claimed).SubscribeToCompletion(this, [this, event, claimed, onDone] {
        // Closed with nothing claimed (the back key, or no connection): the end is offered again later.
        if (!*claimed) return onDone();
        // Sent before the record is deleted below, since the end parameters are read from it.
        SendEventEndAnalytics(*event);
        m_userPrefs->SetString(EndShownKey(), event->EventId);
        ResetEvent();
        // A record that a later event has taken over stays.
        if (HasLocalProgress(event->EventId)) DeleteLocalProgress();
        KeyValueStore::DeleteKey(EVENT_ON_KEY);
        // The badge won is announced before whatever the map has next, which would cover it.
        const auto next = [onDone] {
            ::EventManager::Send(Event_RequestSequenceRun());
            onDone();
        };
        // The request to go on waits until the unlock popup has closed. Without such a popup it
        // goes out at once.
        if (const Ref<UnlockPopup> unlock = PopupHost::GetOpenedPopup<UnlockPopup>()) {
            unlock->OnCloseAsObservable().SubscribeToCompletion(this, next);
        } else {
            next();
        }
    });
}

// Returns a stream for the close and hands the claim flag back through the parameter, which is
// left as it was when no popup could be shown.
Observable<> TeamVsTeamEventManager::ShowEventEndPopup(const Event& event, std::shared_ptr<const bool>& claimed) {
    const Ref<TeamVsTeamEventEndPopup> popup = TeamVsTeamEventEndPopup::Show(event);
    if (!popup) return Streams::Just();
    claimed = popup->Claimed();
    return popup->OnCloseAsObservable();
}

// ---- The record on the device ----

const TeamVsTeamLocalProgress* TeamVsTeamEventManager::OwnProgress(const std::string& eventId) const {
    return HasLocalProgress(eventId) ? &Local() : nullptr;
}

// The gate for changes to the record: a null result means it belongs to another event or is empty.
// Callers must return then, or they would write one event's data into another's.
TeamVsTeamLocalProgress* TeamVsTeamEventManager::OwnProgress(const std::string& eventId) {
    return HasLocalProgress(eventId) ? &Local() : nullptr;
}

// The save file has no player until the loader has opened it, and a login may switch it to another player's: the
// record is read whenever the file's player is not the one it was read for.
TeamVsTeamLocalProgress& TeamVsTeamEventManager::Local() const {
    // While no player is known the record in memory is used as it is. When the player changes from
    // one id to another, the next access loads the new player's record, so code should come
    // through here and not touch the member directly. The loader works on the member itself, as
    // calling Local from there would lead back into this check.
    if (m_userPrefs->IsInit() && !m_userPrefs->CurrentUserId().empty() &&
        m_userPrefs->CurrentUserId() != m_progressUserId) {
        const_cast<TeamVsTeamEventManager*>(this)->LoadLocalProgress();
    }
    return m_localProgress;
}

// A damaged record is dropped: the next player state rebuilds what the server knows.
void TeamVsTeamEventManager::LoadLocalProgress() {
    m_progressUserId = m_userPrefs->IsInit() ? m_userPrefs->CurrentUserId() : "";
    m_localProgress = TryFromJsonText<TeamVsTeamLocalProgress>(m_userPrefs->GetString(LOCAL_PROGRESS_KEY, "{}"))
                          .value_or(TeamVsTeamLocalProgress());
}

// Never before the record was read from the file it would go to, which it would then overwrite.
void TeamVsTeamEventManager::SaveLocalProgress() {
    if (m_progressUserId.empty() || m_progressUserId != m_userPrefs->CurrentUserId()) return;
    m_userPrefs->SetString(LOCAL_PROGRESS_KEY, ToJsonText(m_localProgress));
}

void TeamVsTeamEventManager::DeleteLocalProgress() {
    m_userPrefs->DeleteKey(LOCAL_PROGRESS_KEY);
}

bool TeamVsTeamEventManager::HasLocalProgress(const std::string& eventId) const {
    // An empty id never matches, not even an empty record. This lets callers pass the id of "no
    // event" without a check.
    return !Local().eventId.empty() && Local().eventId == eventId;
}

TeamVsTeamLocalProgress* TeamVsTeamEventManager::GetLocalProgress(const std::string& eventId) {
    return OwnProgress(eventId);
}

int TeamVsTeamEventManager::GetActiveRound(const std::string& eventId) const {
    const auto* progress = OwnProgress(eventId);
    return progress ? progress->activeRound : 0;
}

void TeamVsTeamEventManager::SetActiveRound(const std::string& eventId, int round) {
    TeamVsTeamLocalProgress* progress = OwnProgress(eventId);
    // The active round never moves back, so a late call for round 2 after round 3 was set changes
    // nothing.
    if (!progress || round < progress->activeRound) return;
    progress->activeRound = round;
    SaveLocalProgress();
}

// This is the day the stored tug-of-war score belongs to, not the current day.
int TeamVsTeamEventManager::GetLocalProgressDay(const std::string& eventId) const {
    const auto* progress = OwnProgress(eventId);
    return progress ? progress->day : 0;
}

bool TeamVsTeamEventManager::IsDayCompleted(const std::string& eventId, int day) const {
    const auto* progress = OwnProgress(eventId);
    return progress && Holds(progress->completedDays, day);
}

void TeamVsTeamEventManager::CompleteDay(const std::string& eventId, int day) {
    TeamVsTeamLocalProgress* progress = OwnProgress(eventId);
    if (!progress) return;
    AddOnce(progress->completedDays, day);
    SaveLocalProgress();
}

bool TeamVsTeamEventManager::IsDayResolved(const std::string& eventId, int day) const {
    const auto* progress = OwnProgress(eventId);
    return progress && Holds(progress->resolvedDays, day);
}

void TeamVsTeamEventManager::ResolveDay(const std::string& eventId, int day) {
    TeamVsTeamLocalProgress* progress = OwnProgress(eventId);
    if (!progress) return;
    AddOnce(progress->resolvedDays, day);
    SaveLocalProgress();
}

int TeamVsTeamEventManager::GetLastRegisteredRound(const std::string& eventId) {
    TeamVsTeamLocalProgress* progress = OwnProgress(eventId);
    if (!progress) return 0;
    progress->Validate();
    for (int round = static_cast<int>(progress->teams.size()); round >= 1; --round) {
        // Searches from the end because later rounds may have no side yet. Index 0 is round 1, so
        // sides A, B, Undefined give 2.
        if (progress->teams[round - 1] != static_cast<int>(TvT::Team::Undefined)) return round;
    }
    return 0;
}

bool TeamVsTeamEventManager::GetLocalTugOfWarScore(const std::string& eventId, int day, int& score) const {
    // The score is filled in even when the result is false, and may then belong to another day or
    // event. Use it only after a true result.
    score = Local().tugOfWarScore;
    return HasLocalProgress(eventId) && day == Local().day;
}

void TeamVsTeamEventManager::SetTugOfWarScore(const std::string& eventId, int day, int score) {
    TeamVsTeamLocalProgress* progress = OwnProgress(eventId);
    if (!progress) return;
    progress->day = day;
    progress->tugOfWarScore = score;
    SaveLocalProgress();
}

bool TeamVsTeamEventManager::GetCachedPlayerScore(const std::string& eventId, const std::string& playerTag,
                                                  int& score) const {
    score = 0;
    const auto* progress = OwnProgress(eventId);
    if (!progress) return false;
    const int* cached = progress->scores.Find(playerTag);
    if (cached) score = *cached;
    return cached != nullptr;
}

// Returns how much the player gained since the last look and remembers the new score. A cached 12
// and a new 15 give 3. A player seen for the first time gives 0, as does a score that fell, though
// the lower score is still stored. The change stays in memory until something else saves the
// record.
int TeamVsTeamEventManager::UpdatePlayerScoreCache(const std::string& eventId, const TeamVsTeamMember& member) {
    TeamVsTeamLocalProgress* progress = OwnProgress(eventId);
    if (!progress) return 0;
    const int* cached = progress->scores.Find(member.Tag);
    const int gain = cached ? std::max(member.Score - *cached, 0) : 0;
    progress->scores.Set(member.Tag, member.Score);
    return gain;
}

void TeamVsTeamEventManager::SaveGroupData(const std::string& eventId, const TeamVsTeamEventProgress& progress) {
    TeamVsTeamLocalProgress* local = OwnProgress(eventId);
    if (!local) return;
    // Scores of a former group must not be compared with those of the new one. Within the same
    // group, entries are overwritten and the others stay.
    if (local->groupId != progress.GroupId) local->scores.clear();
    local->groupId = progress.GroupId;
    for (const auto* group : {&progress.Members, &progress.Opponents}) {
        for (const TeamVsTeamMember& member : *group) {
            local->scores.Set(member.Tag, member.Score);
        }
    }
    SaveLocalProgress();
}

// ---- Tokens ----

// The tokens of another event than the current one are not its score.
int TeamVsTeamEventManager::CurrentEventScore() const {
    return HasLocalProgress(EventId()) ? Local().collectedTokens : 0;
}

void TeamVsTeamEventManager::OnLevelCompleted(const std::string& eventId) {
    TeamVsTeamLocalProgress* progress = OwnProgress(eventId);
    if (!progress) return;
    const Event event = GetEvent(eventId);
    // Tokens count only while the clock is still in the player's active round. If round 2 is
    // active and round 3 has begun, the level earns nothing until SetActiveRound has moved the
    // record on.
    if (!event || GetCurrentRewardDay(event) != progress->activeRound) return;

    const int tokens = m_tokenDoublerSubject.Value() ? 2 : 1;
    progress->collectedTokens += tokens;
    // The daily count rises alongside the total, but UpdateProgress sets it back to zero after
    // reporting it.
    progress->dailyCollectedTokens += tokens;
    SaveLocalProgress();
}

// The tokens earned but not yet shown to the player: 10 collected and 7 visualized leave 3.
// OnCollectedTokensVisualized closes the gap by raising the second number, so the total is never
// reduced.
int TeamVsTeamEventManager::GetLatestCollectedTokens(const std::string& eventId) const {
    const auto* progress = OwnProgress(eventId);
    return progress ? progress->collectedTokens - progress->visualizedTokens : 0;
}

void TeamVsTeamEventManager::OnCollectedTokensVisualized(const std::string& eventId, int amount) {
    TeamVsTeamLocalProgress* progress = OwnProgress(eventId);
    if (!progress) return;
    progress->visualizedTokens += amount;
    SaveLocalProgress();
}

void TeamVsTeamEventManager::OnBackToLobby(const Event_OnTransitionStarted& transition) {
    if (transition.toState != GlobalState::Meta) return;
    if (Local().collectedTokens > Local().visualizedTokens) {
        m_mailbox->AddMessage(std::make_shared<TeamVsTeamTokenFlowMessage>());
    }
}

// ---- The token doubler ----

bool TeamVsTeamEventManager::HasTokenDoubler() const {
    const auto item = m_inventory->GetTimedItem(TimedItemID::TokenDoubler);
    // For this timed item the count is the end time in server seconds, not an amount.
    return item && item->count > m_clientOperationManager->ServerUTCTimeSeconds();
}

DateTime TeamVsTeamEventManager::GetTokenDoublerLocalEndTime() const {
    const DateTime now = DateTimeUtils::LocalNow();
    const auto item = m_inventory->GetTimedItem(TimedItemID::TokenDoubler);
    if (!item) return now;
    // Carries the remaining time over to the device's clock, which may differ from the server's.
    // An end at 1600 with the server at 1000 gives the local time plus 600 seconds. An expired
    // item gives a time in the past.
    return now.AddSeconds(static_cast<double>(item->count - m_clientOperationManager->ServerUTCTimeSeconds()));
}

void TeamVsTeamEventManager::CheckTokenDoublerStatus() {
    const bool active = HasTokenDoubler();
    // OnLevelCompleted reads this value to choose between one token and two, so it has to be
    // refreshed here whenever the doubler may have changed.
    m_tokenDoublerSubject.SetValue(active);
    if (active) {
        const TimeSpan left = GetTokenDoublerLocalEndTime() - DateTimeUtils::LocalNow();
        // Checks again when the time is up. If the doubler was extended meanwhile, that check
        // finds it active and sets the next one.
        m_tokenDoublerCheck.Add(After(this, RealSeconds(left), [this] { CheckTokenDoublerStatus(); }));
    } else {
        // Clears the mark that purchases are measured against, so a later doubler is compared with
        // zero.
        Local().tokenDoublerSeconds = 0;
        SaveLocalProgress();
    }
}

double TeamVsTeamEventManager::TokenDoublerSecondsLeft() const {
    return (GetTokenDoublerLocalEndTime() - DateTimeUtils::LocalNow()).TotalSeconds();
}

void TeamVsTeamEventManager::OnPurchaseBegin() {
    // Remembers the time left before the purchase, for OnPurchaseCompleted to compare with.
    Local().tokenDoublerSeconds = TokenDoublerSecondsLeft();
}

void TeamVsTeamEventManager::OnPurchaseCompleted() {
    const double remaining = TokenDoublerSecondsLeft();
    // The purchase event does not say here what was bought, so a doubler is recognized by time
    // having been added. Waiting alone only lowers the remaining time: 300 seconds before and 290
    // after is some other purchase, 300 before and 2,090 after is a doubler.
    if (remaining <= Local().tokenDoublerSeconds) return;
    // Raising the mark keeps a second completion event without new time from being counted as
    // another doubler.
    Local().tokenDoublerSeconds = remaining;
    ++Local().purchasedTokenDoublers;
    ++Local().dailyPurchasedTokenDoublers;
    SaveLocalProgress();
}

// ---- Rewards ----

bool TeamVsTeamEventManager::ParseRoundRewardBundleId(const InventoryItemBundle& bundle, std::string& eventId,
                                                      int& roundId) {
    const auto parts = SplitBundleId(bundle.Id);
    if (!parts) return false;
    const std::string& round = parts->second;
    int value = 0;
    const auto [end, error] = std::from_chars(round.data(), round.data() + round.size(), value);
    // The whole second part must be a number, so "spring_3" is round 3 but "spring_3x" and
    // "spring_" are refused. The output parameters are written only after this check and keep
    // their values on failure.
    if (round.empty() || error != std::errc() || end != round.data() + round.size()) return false;
    eventId = parts->first;
    roundId = value;
    return true;
}

bool TeamVsTeamEventManager::ParseCompletionBundleId(const InventoryItemBundle& bundle, std::string& eventId) {
    const auto parts = SplitBundleId(bundle.Id);
    if (!parts || parts->second != CompletionBundleSuffix) return false;
    eventId = parts->first;
    return true;
}

std::optional<InventoryItemBundle> TeamVsTeamEventManager::FindExistingRoundRewardBundle(const std::string& eventId,
                                                                                         int day) const {
    for (const InventoryItemBundle& bundle :
         m_rewardManager->GetExistingRewardBundles(BundleSourceType::TeamVsTeamEvent)) {
        std::string id;
        int round = 0;
        // The reward manager may still list a bundle whose claim has been sent, so ids claimed
        // here are skipped to keep a reward from being offered twice.
        if (!m_claimedBundleIds.contains(bundle.Id) && ParseRoundRewardBundleId(bundle, id, round) && id == eventId &&
            round == day) {
            return bundle;
        }
    }
    return std::nullopt;
}

std::map<int, InventoryItemBundle> TeamVsTeamEventManager::GetExistingRoundRewardBundles(
    const std::string& eventId) const {
    std::map<int, InventoryItemBundle> bundles;
    for (const InventoryItemBundle& bundle :
         m_rewardManager->GetExistingRewardBundles(BundleSourceType::TeamVsTeamEvent)) {
        std::string id;
        int round = 0;
        if (!m_claimedBundleIds.contains(bundle.Id) && ParseRoundRewardBundleId(bundle, id, round) && id == eventId) {
            // The map is ordered by round. Should two bundles name the same round, the later one
            // wins here, while FindExistingRoundRewardBundle returns the first.
            bundles.insert_or_assign(round, bundle);
        }
    }
    return bundles;
}

std::optional<InventoryItemBundle> TeamVsTeamEventManager::FindExistingCompletionBundle(
    const std::string& eventId) const {
    for (const InventoryItemBundle& bundle :
         m_rewardManager->GetExistingRewardBundles(BundleSourceType::TeamVsTeamEventCompletion)) {
        std::string id;
        if (!m_claimedBundleIds.contains(bundle.Id) && ParseCompletionBundleId(bundle, id) && id == eventId) {
            return bundle;
        }
    }
    return std::nullopt;
}

void TeamVsTeamEventManager::ClaimRewardBundle(const std::optional<InventoryItemBundle>& bundle) {
    if (!bundle) return;
    // Noted before the claim is sent, so a lookup made during that call already skips the bundle.
    m_claimedBundleIds.insert(bundle->Id);
    m_rewardManager->ClaimReward(bundle->Id);
}

const TeamVsTeamEventResponse::CompletionRewardItem* TeamVsTeamEventManager::GetCompletionReward(
    const Event& event) const {
    if (!event || !event->Progress) return nullptr;
    const auto& rewards = event->CompletionRewards;
    const auto found =
        std::ranges::find(rewards, event->Progress->Team, &TeamVsTeamEventResponse::CompletionReward::Team);
    // Gives only the first item of the player's own side. The pointer lives as long as the event's
    // reward list.
    return found != rewards.end() && !found->Rewards.empty() ? &found->Rewards.front() : nullptr;
}

bool TeamVsTeamEventManager::HasUnclaimedRewards(const Event& event) const {
    if (!event) return false;
    const int current = GetCurrentRewardDay(event);
    // After the last reward day this answers false without looking at the bundles.
    if (current > GetLastRewardDay(event)) return false;
    // The current round is left out because it is still being played: in round 4, rounds 3, 2 and
    // 1 are looked up.
    for (int round = current - 1; round >= 1; --round) {
        if (FindExistingRoundRewardBundle(event->EventId, round)) return true;
    }
    return false;
}

bool TeamVsTeamEventManager::HasUnresolvedRound(const Event& event) const {
    if (!event) return false;
    const int active = GetActiveRound(event->EventId);
    // True when the clock has left the active round behind, the player had joined by then, and
    // ResolveDay was not called for it. With active round 2 this can hold from round 3 on.
    return active >= 1 && active < GetCurrentRewardDay(event) && WasJoined(event, active) &&
           !IsDayResolved(event->EventId, active);
}

// Closes a round in the record. Call it once per round, as a second call with the same winner
// would count the reward again.
void TeamVsTeamEventManager::UpdateProgress(const Event& event, TvT::Team winnerTeam) {
    if (!event) return;
    TeamVsTeamLocalProgress* progress = OwnProgress(event->EventId);
    if (!progress) return;
    if (event->Progress && static_cast<int>(winnerTeam) == event->Progress->Team) ++progress->rewardsReached;
    // The order matters: the win is counted first because the report contains rewardsReached, and
    // the daily counters are cleared only afterwards because the report contains them too.
    SendEventProgressAnalytics(*event, progress->dailyCollectedTokens);
    progress->dailyCollectedTokens = 0;
    progress->dailyPurchasedTokenDoublers = 0;
    SaveLocalProgress();
}

// ---- Analytics ----

AnalyticsParameters TeamVsTeamEventManager::GetBaseAnalyticsData(const EventResponse& event) const {
    const auto& progress = Own(event).Progress;
    // The score is reported as 0 when the record belongs to another event. The totals below are
    // read from the record without that check.
    const auto* local = OwnProgress(event.EventId);
    AnalyticsParameters parameters;
    parameters.Set("leaderboard_id", progress ? ToText(progress->GroupId) : "");
    parameters.Set("opponent_id", progress ? ToText(progress->OpponentGroupId) : "");
    parameters.Set("points_total", ToText(Local().collectedTokens));
    parameters.Set("rewards_reached", ToText(Local().rewardsReached));
    parameters.Set("score", local ? ToText(local->tugOfWarScore) : "0");
    return parameters;
}

AnalyticsParameters TeamVsTeamEventManager::GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                                                int pointCollected) const {
    AnalyticsParameters parameters = GetBaseAnalyticsData(event);
    // Works on a copy, so the lookups below cannot alter the stored record.
    TeamVsTeamLocalProgress local = Local();
    parameters.Set("points_collected", ToText(pointCollected));
    parameters.Set("token_doubler", ToText(local.dailyPurchasedTokenDoublers));
    // Names the round and the side played in it, as "round3_" followed by the side's name. The
    // round is the day of the stored score, which may be behind the clock.
    parameters.Set("char_name", Format("round{0}_{1}", local.day, EnumName(local.GetTeamForRound(local.day))));
    return parameters;
}

AnalyticsParameters TeamVsTeamEventManager::GetAnalyticsParametersEndEvent(const EventResponse& event) const {
    AnalyticsParameters parameters = GetBaseAnalyticsData(event);
    TeamVsTeamLocalProgress local = Local();
    // Uses the count for the whole event, where the progress report uses the daily one that
    // UpdateProgress resets.
    parameters.Set("token_doubler", ToText(local.purchasedTokenDoublers));
    parameters.Set("char_count", ToText(local.GetTeamsCount()));
    parameters.Set("char_change_count", ToText(local.GetTeamsChangeCount()));
    return parameters;
}
