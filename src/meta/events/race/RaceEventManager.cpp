/*
 * Keeps the races from the player state, picks the current one, and turns requests to join, start
 * or conclude a tier into server operations. A request applies its operation, flushes the queue
 * and looks the race up again by id, as the state may have been replaced meanwhile. Applied
 * operations come back through the On... callbacks, which emit on the subjects that screens
 * subscribe to. Questions about time and placement go to RaceSimulation with Now(), so this class
 * holds no opponent state.
 */
#include "meta/events/race/RaceEventManager.h"

#include <algorithm>
#include <stdexcept>

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/responses/PlayerStateResponse.h"
#include "content/catalog/RaceEventAssetReferences.h"
#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/IAddressableCache.h"
#include "core/services/IUserPrefs.h"
#include "economy/inventory/Inventory.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/race/RaceSimulation.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"

// The mailbox, the preferences and the client operation manager used below are inherited, so they
// are not listed here.
DESCRIBE(RaceEventManager) {
    INJECTS(m_coreProgress, m_inventory, m_raceEventAssets, m_addressableCache);
}

namespace {

constexpr int PodiumPlaces = 3;

// A tier chest's id is its race's id, "_" and the tier; the race's own id may hold a "_" too.
bool IsChestOfRace(const InventoryItemBundle& bundle, const std::string& eventId) {
    // The strict size test keeps the index in range. The "_" test tells apart ids that share a
    // beginning: for race "r1", the chest "r1_2" matches, while "r10_2" has a "0" at index 2 and
    // does not.
    return bundle.Id.size() > eventId.size() && bundle.Id.starts_with(eventId) && bundle.Id[eventId.size()] == '_';
}

} // namespace

// The reference points into the caller's race, so it is valid only while a shared pointer still
// holds that race.
const RaceEventResponse& RaceEventManager::Checked(const Event& evt) {
    if (!evt) throw std::invalid_argument("evt");
    return *evt;
}

void RaceEventManager::OnContextStart() {
    Super::OnContextStart();
    if (m_inventory->HasBundle(BundleSourceType::RaceEventStart))
        m_mailbox->Post<RaceEventCheckUnlimitedLivesMessage>();
    ::EventManager::Connect(SimpleEvent::LevelCompleted, m_disposables, [this] { OnLevelCompleted(); });
    ::EventManager::Connect<Event_OnTransitionStarted>(
        m_disposables, [this](const Event_OnTransitionStarted& transition) { OnTransitionStarted(transition); });
}

void RaceEventManager::Dispose() {
    // A second call returns here, so the subscriptions and subjects are ended once.
    if (m_disposed) return;
    m_disposed = true;
    m_disposables.Dispose();
    m_tierConcluded.Complete();
    m_raceStarted.Complete();
    m_raceJoined.Complete();
}

void RaceEventManager::SetData(const PlayerStateResponseBase& state) {
    // The list is emptied first, so a state without races leaves none of the old ones behind; that
    // path also skips RefreshCurrentEvent.
    SetEvents({});
    if (state.RaceEvents.empty()) return;
    SetEvents(state.RaceEvents);
    RefreshCurrentEvent();
}

void RaceEventManager::OnLevelCompleted() {
    const Event current = GetCurrentEvent();
    if (!current) return;
    m_mailbox->Post<RaceEventPositionUpdateMessage>();
    // The server's next state counts it too, and replaces this.
    if (IsEventJoined(current)) ++current->Progress->LevelIndex;
}

void RaceEventManager::OnTransitionStarted(const Event_OnTransitionStarted& transition) {
    if (transition.toState != GlobalState::Meta) return;
    const Event latest = LatestEvent();
    // The latest race may be null; ShouldAutoOpenPopup answers false for that.
    if (ShouldAutoOpenPopup(latest)) m_mailbox->Post<RaceEventTierEndMessage>();
    if (GetCurrentEvent()) {
        m_addressableCache->LoadAsset<SceneObject>(m_raceEventAssets->m_raceEventButton, AutoRelease::Disabled)
            .Subscribe(m_disposables);
    }
}

bool RaceEventManager::ShouldAutoOpenPopup(const Event& evt) const {
    // The null test has to come first, since the calls after it throw on a missing race. Once
    // OnTierConcluded has marked the tier, this turns false and the popup is no longer asked for.
    return evt && !IsCurrentTierConcluded(evt) && (PlayerHasFinishedTheRace(evt) || OpponentsHaveFinishedTheRace(evt));
}

// A race past its end date still goes before the base's choice while it is being run, or while a
// joined tier waits to be concluded. With ends at 100 and 200 and the time at 300, the race ending
// at 100 is picked; equal ends keep their list order.
auto RaceEventManager::FindCurrentEvent() const -> EventPointer {
    if (EventList().empty()) return Super::FindCurrentEvent();
    std::vector<Event> passed;
    for (const Event& evt : Events()) {
        if (evt->End < Now() && (IsRaceOngoing(evt) || (IsEventJoined(evt) && !IsCurrentTierConcluded(evt)))) {
            passed.push_back(evt);
        }
    }
    std::ranges::stable_sort(passed, {}, &RaceEventResponse::End);
    if (!passed.empty()) return passed.front();
    return Super::FindCurrentEvent();
}

bool RaceEventManager::CanParticipate(const EventResponse& event) const {
    const auto& race = Own(event);
    // A race past its dates still counts while its run is going on; the saga level is required
    // either way.
    const bool onTime = IsEventOnDate(race) || RaceSimulation::IsRaceOngoing(race, Now());
    return onTime && m_coreProgress->CurrentSagaLevel() >= race.RequiredSagaLevel;
}

bool RaceEventManager::ShouldParticipatingInEvent() const {
    const Event current = GetCurrentEvent();
    return current && m_coreProgress->CurrentSagaLevel() >= current->RequiredSagaLevel;
}

void RaceEventManager::SendEventStartMessage() {
    const Event current = GetCurrentEvent();
    m_userPrefs->SetString(StartShownKey(), current ? current->EventId : "");
    m_mailbox->Post<RaceEventStartMessage>();
}

bool RaceEventManager::IsEventJoined(const Event& evt) const {
    return RaceSimulation::IsJoined(Checked(evt));
}

bool RaceEventManager::IsCurrentTierStarted(const Event& evt) const {
    return IsEventJoined(evt) && IsRaceOngoing(evt);
}

bool RaceEventManager::IsCurrentTierConcluded(const Event& evt) const {
    return IsEventJoined(evt) && evt->Progress->TierConcluded;
}

int RaceEventManager::CurrentTierIndex(const Event& evt) const {
    // Counts on from the last rewarded tier: with LastRewardedTierIndex 1 the result is 2. Nothing
    // here limits it to the tiers that exist.
    return IsEventJoined(evt) ? evt->Progress->LastRewardedTierIndex + 1 : 0;
}

bool RaceEventManager::EventHasUnclaimedRewards(const Event& evt) const {
    const std::string& id = Checked(evt).EventId;
    return std::ranges::any_of(m_inventory->GetBundles(BundleSourceType::RaceEventTier),
                               [&id](const auto& bundle) { return IsChestOfRace(bundle, id); });
}

bool RaceEventManager::EventHasActions(const Event& evt) const {
    return CanParticipate(Checked(evt)) || EventHasUnclaimedRewards(evt) ||
           (IsEventJoined(evt) && !IsCurrentTierConcluded(evt));
}

auto RaceEventManager::GetEventWithUnclaimedRewards() const -> Event {
    std::vector<Event> found;
    for (const InventoryItemBundle& bundle : m_inventory->GetBundles(BundleSourceType::RaceEventTier)) {
        for (const Event& evt : Events()) {
            // A race with several waiting chests is added once for each; only the front is
            // returned, so the repeats do not matter.
            if (IsChestOfRace(bundle, evt->EventId)) found.push_back(evt);
        }
    }
    std::ranges::stable_sort(found, {}, &RaceEventResponse::End);
    return found.empty() ? nullptr : found.front();
}

template <class Operation>
Observable<RaceEventManager::Event> RaceEventManager::SendAndFetch(const Event& evt) {
    // The id is copied because the lambda runs after the flush, when the caller's race may no
    // longer be the one in the list. An id that is gone by then gives null.
    const std::string id = Checked(evt).EventId;
    // The answer is the server's: an operation that cannot apply here is not queued, and the flush still tells.
    m_clientOperationManager->Apply<Operation>(id);
    return m_clientOperationManager->FlushAsObservable().Last().Map([this, id](Unit) { return GetEvent(id); });
}

auto RaceEventManager::JoinEvent(const Event& evt) -> Observable<Event> {
    return SendAndFetch<ClientOperations::RaceEventJoinOperation>(evt);
}

auto RaceEventManager::StartNewTier(const Event& evt) -> Observable<Event> {
    return SendAndFetch<ClientOperations::RaceEventStartTierOperation>(evt);
}

auto RaceEventManager::ConcludeTier(const Event& evt) -> Observable<Event> {
    return SendAndFetch<ClientOperations::RaceEventTierConcludeOperation>(evt).Do([this](const Event& updated) {
        // The -1 is no score: GetAnalyticsParametersProgressEvent ignores its number.
        if (updated) SendEventProgressAnalytics(*updated, -1);
    });
}

void RaceEventManager::CompleteEvent(const Event& evt) const {
    // Only reports the end to analytics; the race and its progress stay as they are.
    SendEventEndAnalytics(Checked(evt));
}

auto RaceEventManager::CurrentRaceOf(const std::string& eventId) const -> Event {
    // Found by id among the races held, so it need not be the one GetCurrentEvent gives.
    return GetEvent(eventId);
}

void RaceEventManager::OnEventJoined(const std::string& eventId) {
    if (const Event evt = CurrentRaceOf(eventId)) m_raceJoined.Emit(evt);
}

void RaceEventManager::OnTierStarted(const std::string& eventId) {
    if (const Event evt = CurrentRaceOf(eventId)) m_raceStarted.Emit(evt);
}

void RaceEventManager::OnTierConcluded(const std::string& eventId) {
    const Event evt = CurrentRaceOf(eventId);
    if (!evt || !IsEventJoined(evt)) return;
    // The progress is marked before the subject emits, so subscribers that ask
    // IsCurrentTierConcluded already get true.
    evt->Progress->LastProcessedTierIndex = evt->Progress->TierIndex;
    evt->Progress->TierConcluded = true;
    m_tierConcluded.Emit(evt);
}

AnalyticsParameters RaceEventManager::GetAnalyticsParametersProgressEvent(const EventResponse& event, int) const {
    return GetAnalyticsParametersEndEvent(event);
}

AnalyticsParameters RaceEventManager::GetAnalyticsParametersEndEvent(const EventResponse& event) const {
    const std::shared_ptr<RaceEventProgress>& progress = Own(event).Progress;
    AnalyticsParameters parameters;
    // Tiers are counted from 1 here: TierIndex 0 is sent as "1", and a race without progress as
    // "-1".
    parameters.Set("event_tier", progress ? Format("{0}", progress->TierIndex + 1) : "-1");
    // Places off the podium are sent as "0": placement 2 gives "2", placement 4 gives "0".
    parameters.Set("reward_tier",
                   progress && progress->Placement <= PodiumPlaces ? Format("{0}", progress->Placement) : "0");
    return parameters;
}

int RaceEventManager::GetTotalCompletionTimeForOpponent(int opponent, const Event& evt) const {
    return RaceSimulation::GetTotalCompletionTimeForOpponent(opponent, Checked(evt));
}

int RaceEventManager::GetCurrentLevelForOpponent(int opponent, const Event& evt) const {
    return RaceSimulation::GetCurrentLevelForOpponent(opponent, Checked(evt), Now());
}

int RaceEventManager::GetLevelTimeForOpponent(int level, int opponent, const Event& evt) const {
    return RaceSimulation::GetLevelTimeForOpponent(level, opponent, Checked(evt));
}

int RaceEventManager::GetPlacement(const Event& evt) const {
    // The simulation is also told whether a tier chest of this race still waits, which it cannot
    // read from the race itself.
    return RaceSimulation::GetPlacement(Checked(evt), Now(), EventHasUnclaimedRewards(evt));
}

bool RaceEventManager::PlayerHasFinishedTheRace(const Event& evt) const {
    return RaceSimulation::PlayerHasFinishedTheRace(Checked(evt));
}

bool RaceEventManager::OpponentsHaveFinishedTheRace(const Event& evt) const {
    return RaceSimulation::OpponentsHaveFinishedTheRace(Checked(evt), Now());
}

bool RaceEventManager::HasCurrentRaceEnded(const Event& evt) const {
    return RaceSimulation::HasCurrentRaceEnded(Checked(evt), Now());
}

bool RaceEventManager::IsRaceOngoing(const Event& evt) const {
    return RaceSimulation::IsRaceOngoing(Checked(evt), Now());
}

bool RaceEventManager::PlayerMissedTheRace(const Event& evt) const {
    return RaceSimulation::PlayerMissedTheRace(Checked(evt), Now());
}
