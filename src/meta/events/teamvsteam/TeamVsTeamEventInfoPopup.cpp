/*
 * Shows a joined event round by round and settles a round that has ended. Event records choose the
 * day to show through OnEventChanged and SetDay, while a watch started in OnAppeared looks twice a
 * second for a round to finish. CheckForRewardBundles then asks the server to conclude it, and
 * CompleteCurrentDay plays the result, claims the bundle and closes. The flags
 * m_completionInProgress and m_claimingInProgress hold the shown day still meanwhile, as new
 * records keep arriving. On closing, the popup either hands its flow on to a start popup for the
 * next round or completes it.
 */
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "core/util/random/CosmeticRandom.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/rewards/RewardManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "meta/events/teamvsteam/TeamVsTeamEventStartPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamGlobalAnswersScreen.h"
#include "meta/events/teamvsteam/TeamVsTeamParticipantsScreen.h"
#include "meta/events/teamvsteam/TeamVsTeamProgressScreen.h"
#include "meta/events/teamvsteam/TeamVsTeamRewardViews.h"
#include "meta/events/teamvsteam/TeamVsTeamSync.h"
#include "meta/events/teamvsteam/TeamVsTeamTokenDoublerInfo.h"
#include "meta/events/teamvsteam/TeamVsTeamTutorial.h"
#include "meta/map/tutorials/IMapTutorials.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamVsTeamEventInfoPopup) {
    FIELDS(m_progressScreen, m_globalAnswersScreen, m_participantsScreen, m_rewardScreen, m_eventDurationText,
           m_playLevelButton, m_playLevelButtonGroup, m_inputBlocker, m_flyerContainer, m_infoButton, m_tutorialRoot,
           m_tutorialTemplate, m_tokenDoublerInfo, m_pointer);
    OPTIONAL_FIELDS(m_progressTab, m_globalAnswersTab, m_participantsTab);
    INJECTS(m_eventManager, m_operationManager, m_mailbox, m_rewardManager, m_sceneObjectFactory, m_tutorialManager,
            m_tutorialTargetController);
    STATE(m_currentDay, m_completedDay, m_completionRequestDay, m_conclusionRequestedDay, m_claimingInProgress,
          m_completionInProgress, m_networkError, m_openStartPopupOnClose);
    METHODS(ShowProgress, ShowGlobalAnswers, ShowParticipants, EnableInputBlocker);
}

namespace {

constexpr const char* FlowContentKey = "flow";
// Real seconds between two runs of the watch that refreshes the timers and looks for a finished
// round.
constexpr float WatchSeconds = 0.5f;
// The longest that the pointer at the play button stays up; a popup that opens takes it away
// sooner.
constexpr float PointerSeconds = 3;

} // namespace

Ref<TeamVsTeamEventInfoPopup> TeamVsTeamEventInfoPopup::Show(const Event& event,
                                                             std::optional<ReplaySubject<>> flowCompleted) {
    ContentTable content{{ACTIVE_EVENT_CONTENT_KEY, event}};
    // Set only when a flow was given, so that Init can tell a popup within a flow from one opened
    // alone.
    if (flowCompleted) content.Set(FlowContentKey, *flowCompleted);
    return PopupHost::Show<TeamVsTeamEventInfoPopup>(content);
}

std::optional<Observable<>> TeamVsTeamEventInfoPopup::FlowCompleted() const {
    if (!m_flowCompletedSubject) return std::nullopt;
    return Observable<>(*m_flowCompletedSubject);
}

// Within a flow this waits for the end of the whole chain, since OnDisappeared may pass the same
// subject on to the next start popup. Without one, the closing of this popup is the end.
Observable<> TeamVsTeamEventInfoPopup::FlowOrClose() const {
    if (const auto flow = FlowCompleted()) return *flow;
    return OnCloseAsObservable();
}

void TeamVsTeamEventInfoPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // Read before the early Close below, so that a flow is already known to OnDisappeared and does
    // not stay open.
    if (const auto flow = GetContent<ReplaySubject<>>(FlowContentKey)) m_flowCompletedSubject = *flow;
    m_activeEvent = GetContentValue(ACTIVE_EVENT_CONTENT_KEY, Event());
    // An event that was not joined has no team or round to show, so nothing is subscribed for it.
    if (!TeamVsTeamEventManager::IsEventJoined(m_activeEvent)) return Close();

    m_rewardScreen->GetSceneObject()->SetActive(false);
    m_inputBlocker->SetActive(false);
    m_playLevelButton->Clicks().Subscribe(m_disposables, [this] { OnPlayPressed(); });
    m_eventManager->CurrentEventObservable().Subscribe(m_disposables,
                                                       [this](const Event& event) { OnEventChanged(event); });
    // The first record may have none of this event, and then the content's is shown.
    if (m_currentDay == 0) OnEventChanged(m_activeEvent);
    // Subscribed after the day has been set, because SetWinningTeam looks up the prompt of
    // m_currentDay.
    m_progressScreen->GetCompetitionMeter()->CurrentTugOfWarScore().Subscribe(
        m_disposables, [this](int score) { SetWinningTeam(GetWinningTeam(score)); });
    m_infoButton->Clicks().Subscribe(m_disposables, [this] { OpenTutorial(); });
    ShowPage(0);
}

// The watch waits for the popup to appear, so a round is not settled during the opening animation.
// Its first run is made by hand, and the timers are fresh without waiting for the interval.
void TeamVsTeamEventInfoPopup::OnAppeared() {
    Super::OnAppeared();
    m_eventManager->OnEventUIScreenOpen();
    m_progressScreen->OnAppeared();
    const auto watch = [this] {
        RefreshTimers();
        CheckForRewardBundles();
    };
    watch();
    Every(m_disposables, RealSeconds(WatchSeconds), watch);
}

TvT::Team TeamVsTeamEventInfoPopup::OwnTeam() const {
    return m_activeEvent && m_activeEvent->Progress ? static_cast<TvT::Team>(m_activeEvent->Progress->Team)
                                                    : TvT::Team::Undefined;
}

int TeamVsTeamEventInfoPopup::LastDay() const {
    return TeamVsTeamEventManager::GetLastRewardDay(m_activeEvent);
}

int TeamVsTeamEventInfoPopup::TugOfWarCap() const {
    return m_activeEvent ? m_activeEvent->TugOfWarCap : 0;
}

// Only a score above half the cap counts for TeamA, so a rope in the exact middle goes to TeamB.
// With a cap of 100, 51 gives TeamA and 50 gives TeamB.
TvT::Team TeamVsTeamEventInfoPopup::GetWinningTeam(int score) const {
    return score > TugOfWarCap() / 2 ? TvT::Team::TeamA : TvT::Team::TeamB;
}

// Only for show: the rope's place when the server's is out of range or contradicts the winner.
int TeamVsTeamEventInfoPopup::GetRandomTugOfWarScore() const {
    return CosmeticRandom().Range(0, TugOfWarCap() + 1);
}

// Must agree with GetWinningTeam, or the rope would contradict the result. With a cap of 100 and
// an upper bound that Range leaves out, TeamA gets 51 to 100 and TeamB 0 to 50.
int TeamVsTeamEventInfoPopup::GetRandomTugOfWarScore(TvT::Team winner) const {
    const int half = TugOfWarCap() / 2;
    return winner == TvT::Team::TeamA ? CosmeticRandom().Range(half + 1, TugOfWarCap() + 1)
                                      : CosmeticRandom().Range(0, half + 1);
}

void TeamVsTeamEventInfoPopup::EnableInputBlocker(bool enabled) {
    m_inputBlocker->SetActive(enabled);
}

// The team's name is the answer it stands for in the current day's prompt, so m_currentDay must be
// right before this runs.
void TeamVsTeamEventInfoPopup::SetWinningTeam(TvT::Team team) {
    const Ref<TeamVsTeamInfoRewardBubble> bubble = m_progressScreen->InfoRewardBubble();
    bubble->SetWinningTeam(team);
    const auto* prompt = TeamVsTeamEventManager::GetPromptAndResponses(m_activeEvent, m_currentDay);
    bubble->SetWinningTeamName(TeamVsTeamEventManager::GetResponseText(m_activeEvent, prompt, team));
}

void TeamVsTeamEventInfoPopup::RefreshTimers() {
    m_progressScreen->InfoRewardBubble()->RefreshTimers();
}

void TeamVsTeamEventInfoPopup::ShowProgress() {
    ShowPage(0);
}

void TeamVsTeamEventInfoPopup::ShowGlobalAnswers() {
    ShowPage(1);
}

void TeamVsTeamEventInfoPopup::ShowParticipants() {
    ShowPage(2);
}

// Pages run from 0 to 2, and one is active at a time. Leaving page 0 also holds back the settling
// of a round, as CheckForRewardBundles waits for the progress screen to be visible.
void TeamVsTeamEventInfoPopup::ShowPage(int page) {
    m_progressScreen->GetSceneObject()->SetActive(page == 0);
    m_globalAnswersScreen->GetSceneObject()->SetActive(page == 1);
    m_participantsScreen->GetSceneObject()->SetActive(page == 2);
    const Ref<Toggle> tabs[] = {m_progressTab, m_globalAnswersTab, m_participantsTab};
    for (int index = 0; index < 3; ++index) {
        if (tabs[index]) tabs[index]->SetOn(index == page);
    }
}

void TeamVsTeamEventInfoPopup::OnEventChanged(const Event& event) {
    // The observable follows the manager's current event, which may be another one or none; this
    // popup stays with the event it was opened for.
    if (!event || !m_activeEvent || event->EventId != m_activeEvent->EventId) return;
    // The record is renewed even during a claim, so later calls see fresh data, but from here on
    // the shown day is left alone.
    m_activeEvent = event;
    if (m_claimingInProgress) return;

    // Refreshed even while a conclusion is awaited, because the bundle that CompleteCurrentDay
    // looks for may come with this very record.
    m_pendingRoundRewardBundles = m_eventManager->GetExistingRoundRewardBundles(event->EventId);
    const int current = m_eventManager->GetCurrentRewardDay(event);
    if (m_completionInProgress) return;

    int day = current;
    if (m_pendingRoundRewardBundles.empty()) {
        const int active = m_eventManager->GetActiveRound(event->EventId);
        // An earlier round that was shown but never resolved is taken up again: with round 2
        // active and unresolved on day 3, the popup returns to day 2 to settle it.
        if (active > 0 && active < current && !m_eventManager->IsDayResolved(event->EventId, active)) day = active;
    } else {
        // The last key is the latest round with a reward, so bundles for days 1 and 2 show day 2.
        // A day ahead of the current one, or one the player did not join, gives way to the current
        // day.
        day = m_pendingRoundRewardBundles.rbegin()->first;
        if (day > current || !m_eventManager->WasJoined(event, day)) day = current;
    }
    SetDay(day);
}

void TeamVsTeamEventInfoPopup::SetDay(int day) {
    m_currentDay = day;
    // Remembered by the manager, so that a later record, or another popup, can come back to this
    // round through GetActiveRound.
    m_eventManager->SetActiveRound(m_activeEvent->EventId, day);
    m_progressScreen->UpdateCurrentDay();
    // Counts the shown day itself: day 3 of 5 leaves 3 days, and the last day leaves 1.
    m_eventDurationText->SetArgument("days", LastDay() - day + 1);
    m_progressScreen->InfoRewardBubble()->InitRewards(TeamVsTeamEventManager::GetRewards(m_activeEvent, day));
    RefreshTimers();
    m_progressScreen->InitTugOfWarScore();
}

// Run by the watch, so each branch must bear being repeated. It waits while this day is already
// being settled, while the progress screen is hidden and while the rope is still moving, so the
// result does not cut into the animation.
void TeamVsTeamEventInfoPopup::CheckForRewardBundles() {
    if (m_completedDay == m_currentDay || !m_progressScreen->GetSceneObject()->IsActiveInHierarchy() ||
        m_progressScreen->GetCompetitionMeter()->IsTugOfWarAnimationInProgress()) {
        return;
    }
    const std::string& eventId = m_activeEvent->EventId;
    // A completion bundle means that the whole event is over, and it is shown and claimed by the
    // end popup instead.
    if (m_eventManager->FindExistingCompletionBundle(eventId)) return Close();

    const int current = m_eventManager->GetCurrentRewardDay(m_activeEvent);
    const int day = m_currentDay;
    // The shown round is past but the event goes on, as with day 2 shown, day 3 current and 5 the
    // last.
    if (day < current && current <= LastDay()) {
        m_completionInProgress = true;
        // A bundle at hand settles the round as won. Without one, the first pass asks the server,
        // and a pass after its answer completes the day even if no bundle came, which is how a
        // lost round ends.
        if (HasCurrentDayRewardBundle() || m_completionRequestDay == day) {
            CompleteCurrentDay();
        } else {
            RequestConclusion(day, [this, day] { m_completionRequestDay = day; });
        }
        return;
    }
    // The shown round is still running, so there is nothing to settle yet.
    if (current <= LastDay()) return;

    m_completionInProgress = true;
    // Past the last day, as with day 6 of 5, no result is played here: the day is only resolved
    // once the server has answered. A completion bundle found by a later pass closes the popup.
    RequestConclusion(day, [this, eventId, day] { m_eventManager->ResolveDay(eventId, day); });
}

// Once a popup. A round that an earlier popup marked completed may never have reached the server, if that popup's
// flush failed or it closed first; the server concludes a round only once, so asking again is harmless.
void TeamVsTeamEventInfoPopup::RequestConclusion(int day, std::function<void()> onAcknowledged) {
    // The watch comes by every half second, and this keeps it from sending the request again while
    // the first is still open.
    if (m_conclusionRequestedDay == day) return;
    m_conclusionRequestedDay = day;
    const std::string& eventId = m_activeEvent->EventId;
    // The day is marked and the operation applied before the sync, whose success then runs
    // onAcknowledged.
    m_eventManager->CompleteDay(eventId, day);
    m_operationManager->Apply<ClientOperations::TeamEventRoundConcludeOperation>(eventId);
    SyncWithServer(std::move(onAcknowledged));
}

void TeamVsTeamEventInfoPopup::CompleteCurrentDay() {
    // Set before the flow starts, so that a record arriving in the middle of it cannot move the
    // popup to another day.
    m_claimingInProgress = true;
    m_inputBlocker->SetActive(true);
    // Stops the watch from starting a second completion of the same day.
    m_completedDay = m_currentDay;
    // The last round has no successor, so only an earlier one leads on to the start popup.
    if (m_currentDay < LastDay()) m_openStartPopupOnClose = true;
    std::optional<InventoryItemBundle> bundle;
    if (const auto found = m_pendingRoundRewardBundles.find(m_currentDay); found != m_pendingRoundRewardBundles.end()) {
        bundle = found->second;
    }
    CompleteCurrentDayFlow(std::move(bundle)).Start(this);
}

// Plays the result in order: the rope is set right, the rewards are shown, the claim is confirmed
// by the server, and only then do the rewards fly to the winner's side and the popup closes.
Routine TeamVsTeamEventInfoPopup::CompleteCurrentDayFlow(std::optional<InventoryItemBundle> bundle) {
    m_playLevelButtonGroup->SetActive(false);
    const Ref<TeamVsTeamInfoRewardBubble> bubble = m_progressScreen->InfoRewardBubble();
    bubble->SetTeamNameVisible(false);
    bubble->SetRewardTimerVisible(false);

    // A reward bundle is given only for a won round, so its absence makes the opponents the
    // winners.
    const TvT::Team winner = bundle ? OwnTeam() : TeamEnumExt::GetOpponentTeam(OwnTeam());
    const Ref<CompetitionMeter> meter = m_progressScreen->GetCompetitionMeter();
    // The last known score may not match the result. Only then is the rope moved to a made-up
    // place on the winner's side.
    if (GetWinningTeam(meter->TugOfWarScore()) != winner) {
        meter->SetTugOfWarScore(GetRandomTugOfWarScore(winner));
        m_progressScreen->PlayCelebrityReactions(winner);
    }

    std::vector<RewardItem> items;
    if (bundle) {
        // A won round shows what the bundle holds; a lost one shows the rewards that were on offer
        // for the day.
        items = RewardManager::CreateRewardFromBundle(*bundle).items;
    } else if (const auto* offered = TeamVsTeamEventManager::GetRewards(m_activeEvent, m_currentDay)) {
        items = RewardManager::CreateRewardItemList(*offered);
    }
    bubble->CleanupCurrentDayRewards();

    // Held by the callbacks as well as by this coroutine, so a late answer from the server still
    // writes to a live flag.
    const auto claimed = std::make_shared<bool>(false);
    const std::string eventId = m_activeEvent->EventId;
    const int day = m_currentDay;
    m_rewardScreen->Setup(items, winner, {this, [this, claimed, bundle, eventId, day] {
                                              if (*claimed) return;
                                              // Resolved for a lost round as well, or
                                              // OnEventChanged would keep returning to this day.
                                              m_eventManager->ResolveDay(eventId, day);
                                              if (!bundle) {
                                                  *claimed = true;
                                                  return;
                                              }
                                              // The flag is set only after the sync has succeeded,
                                              // so the flyers do not start for a claim that the
                                              // server has not taken.
                                              m_eventManager->ClaimRewardBundle(bundle);
                                              SyncWithServer([claimed] { *claimed = true; });
                                          }});

    // A failed sync sets m_networkError and ends this wait too; the progress, the flyers and the
    // Close below are then left out.
    co_await Until([this, claimed] { return *claimed || m_networkError; });
    if (m_networkError) co_return;

    m_eventManager->UpdateProgress(m_activeEvent, winner);
    // The reward screen closes through onCreated, once its items have been copied into flyers, and
    // the popup stays until the last of them has landed.
    co_await SpawnRewardFlyers(m_rewardScreen->Items(), winner, {this, [this] { m_rewardScreen->Close(); }});
    Close();
}

Routine TeamVsTeamEventInfoPopup::SpawnRewardFlyers(std::vector<Ref<RewardObjectFloater>> items, TvT::Team winner,
                                                    Delegate<> onCreated) {
    const Ref<RectTransform> target = m_progressScreen->GetTeamFlyerTarget(winner);
    // Starts at the number of items and is lowered for each one that lands or cannot fly. With
    // three items and one missing it is 2 after the loop; an empty list passes the wait at once.
    const auto remaining = std::make_shared<int>(static_cast<int>(items.size()));
    for (const Ref<RewardObjectFloater>& item : items) {
        if (!item || !target) {
            --*remaining;
            continue;
        }
        const Ref<RewardObjectFloater> flyer = RewardObjectFloater::Create(
            *item, m_flyerContainer, item->GetTransform()->Position(), Ref<Transform>(target)->Position(),
            *m_sceneObjectFactory, {this, [remaining] { --*remaining; }});
        // A flyer that was not created will never report a landing, so it is counted off here.
        if (!flyer) {
            --*remaining;
            continue;
        }
        flyer->SetDelayedStart(true);
        // The reward bends the other way from a token, which flies into the rope.
        flyer->SetReverse(!m_progressScreen->GetCompetitionMeter()->BendsFlyerBack(winner));
    }
    // Called after the loop, because the flyers are made from the items that are still on the
    // reward screen.
    onCreated();
    co_await Until([remaining] { return *remaining <= 0; });
}

// Hands out m_networkError, which CompleteCurrentDayFlow waits on and OnDisappeared reads to
// decide whether the next round may be offered.
void TeamVsTeamEventInfoPopup::SyncWithServer(std::function<void()> onSuccess) {
    SyncPopupWithServer(*this, *m_operationManager, m_disposables, std::move(onSuccess), &m_networkError);
}

// The pointer belongs on the map, so it is set up only after closing. The callback holds its own
// references, as this popup may be gone by then.
void TeamVsTeamEventInfoPopup::OnPlayPressed() {
    onClose.push_back(
        {Owner::Run(), [tutorialManager = Ref<IMapTutorials>(m_tutorialManager),
                        controller = Ref<TutorialTargetController>(m_tutorialTargetController), pointer = m_pointer] {
             if (!tutorialManager || !pointer) return;
             const Ref<Behaviour> pointers =
                 tutorialManager->PointAtPlayButton(pointer, controller, TeamVsTeamEventManager::EVENT_TUTORIAL_MARKER);
             if (!pointers) return;
             // Started on the pointer object itself, so the countdown does not depend on the
             // closed popup.
             PointerAutoClose(PointerSeconds, {pointers,
                                               [tutorialManager] {
                                                   if (tutorialManager) tutorialManager->ClearPointer();
                                               }})
                 .Start(pointers);
         }});
    Close();
}

Routine TeamVsTeamEventInfoPopup::PointerAutoClose(float seconds, Delegate<> onEnd) {
    const double start = Time::RealNow();
    // A frame passes before the popups are counted, which gives the one that is closing time to
    // leave the count.
    co_await EndOfFrame();
    // Real time is used, so a paused or slowed game clock does not keep the pointer up longer.
    while (PopupHost::VisiblePopupCount() == 0 && Time::RealNow() - start < seconds) {
        co_await EndOfFrame();
    }
    onEnd();
}

// Show and CloseTutorial work on the same m_tutorial, through which the opened copy is found again
// for closing.
void TeamVsTeamEventInfoPopup::OpenTutorial() {
    TeamVsTeamTutorial::Show(m_tutorial, m_tutorialTemplate, m_tutorialRoot->GetTransform(),
                             {this, [this] { CloseTutorial(); }});
}

void TeamVsTeamEventInfoPopup::CloseTutorial() {
    TeamVsTeamTutorial::Close(m_tutorial);
}

void TeamVsTeamEventInfoPopup::OnDisappeared() {
    // Copied into the callback, since it may run after the members of this popup have gone.
    const Event event = m_activeEvent;
    const auto flow = m_flowCompletedSubject;
    // The wish for a start popup is noted before the claim is confirmed, so a network error has to
    // cancel it here.
    const bool nextRound = !m_networkError && m_openStartPopupOnClose;
    // A start popup that is open already has a flow of its own, so this one ends here.
    onClose.push_back({Owner::Run(), [event, flow, nextRound] {
                           if (nextRound && !PopupHost::IsOpen<TeamVsTeamEventStartPopup>()) {
                               // The subject travels on with the next popup and must not be
                               // completed here, or those waiting on FlowOrClose would go ahead
                               // between two rounds.
                               TeamVsTeamEventStartPopup::Show(event, flow);
                               return;
                           }
                           if (flow) flow->CompleteWith();
                       }});
    Super::OnDisappeared();
}

void TeamVsTeamEventInfoPopup::OnDestroy() {
    m_disposables.Clear();
    Super::OnDestroy();
    // Sent however the popup ended, with or without a claim, so what waits for it on the map is
    // told in each case.
    m_mailbox->AddMessage(std::make_shared<SunChestUpdateAfterRewardsMessage>());
    ::EventManager::Send(Event_RequestSequenceRun());
}

Routine TeamVsTeamEventInfoPopup::TakeScreenshots(Ref<ILocalizationScreenshots> /*tool*/) {
    co_await NextFrame();
}
