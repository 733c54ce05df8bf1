/*
 * Shows the question of the running round with both answers, and turns the first character picked
 * into a join or a side choice. Init rejects rounds that cannot be answered, fills the view and
 * subscribes; a pick then goes through OnTeamSelected to the event manager, and the popup closes
 * from the success callback of the server sync. Meanwhile OnEventChanged swaps in newer event data
 * and notices when the join has arrived. OnDisappeared uses the two flags gathered on the way to
 * decide whether the flow passes to the info popup or completes here.
 */
#include "meta/events/teamvsteam/TeamVsTeamEventStartPopup.h"

#include "backend/operations/ClientOperationManager.h"
#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "meta/events/teamvsteam/TeamVsTeamCharacters.h"
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "meta/events/teamvsteam/TeamVsTeamSync.h"
#include "meta/events/teamvsteam/TeamVsTeamTutorial.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamVsTeamEventStartPopup) {
    FIELDS(m_eventDurationText, m_currentDayText, m_promptText, m_responseTextTeamA, m_responseTextTeamB, m_nameTeamA,
           m_nameTeamB, m_characterLoaderTeamA, m_characterLoaderTeamB, m_infoButton, m_tutorialRoot,
           m_tutorialTemplate);
    INJECTS(m_eventManager, m_operationManager);
    STATE(m_currentDay, m_lastDay, m_networkError, m_openInfoPopupOnClose);
}

namespace {

constexpr const char* FlowContentKey = "flow";

} // namespace

Ref<TeamVsTeamEventStartPopup> TeamVsTeamEventStartPopup::Show(const Event& event,
                                                               std::optional<ReplaySubject<>> flowCompleted) {
    return PopupHost::Show<TeamVsTeamEventStartPopup>(
        {{ACTIVE_EVENT_CONTENT_KEY, event}, {FlowContentKey, flowCompleted.value_or(ReplaySubject<>())}});
}

void TeamVsTeamEventStartPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // Read before the early returns below, so that even a popup that closes at once holds the
    // caller's flow and not its own default one.
    m_flowCompletedSubject = GetContentValue(FlowContentKey, ReplaySubject<>());
    m_activeEvent = GetContentValue(ACTIVE_EVENT_CONTENT_KEY, Event());
    if (!m_activeEvent) return Close();

    const int round = m_eventManager->GetCurrentRewardDay(m_activeEvent);
    m_lastDay = TeamVsTeamEventManager::GetLastRewardDay(m_activeEvent);
    const bool chosen = m_eventManager->GetLocalTeamForRound(m_activeEvent->EventId, round) != TvT::Team::Undefined;
    // A side stored on the device is not enough to skip the question: without joined progress from
    // the server the player is asked again. The round must also lie in 1 to m_lastDay; with 5
    // reward days, round 6 closes the popup.
    if ((chosen && TeamVsTeamEventManager::IsEventJoined(m_activeEvent)) || round < 1 || round > m_lastDay) {
        return Close();
    }
    // Must come before a pick can arrive, since Join and SetTeam send m_currentDay.
    SetDay(round);

    ::EventManager::AsObservable<Event_CelebritySelected>().First().Subscribe(
        m_disposables, [this](const Event_CelebritySelected& selected) { OnTeamSelected(selected.Team); });
    RefreshDaysLeft();
    Every(m_disposables, RealSeconds(60), [this] { RefreshDaysLeft(); });
    m_infoButton->Clicks().Subscribe(m_disposables, [this] { OpenTutorial(); });
    m_eventManager->CurrentEventObservable().Subscribe(m_disposables,
                                                       [this](const Event& event) { OnEventChanged(event); });
}

void TeamVsTeamEventStartPopup::RefreshDaysLeft() {
    // The manager counts whole rounds only, so the one in progress is added: with two and a half
    // rounds left, 2 + 1 shows 3.
    m_eventDurationText->SetArgument("days", m_eventManager->GetRemainingDays(m_activeEvent) + 1);
}

void TeamVsTeamEventStartPopup::SetDay(int day) {
    m_currentDay = day;
    m_currentDayText->SetArgument("day", day);
    // Without a prompt for the day the texts stay as they are, but the characters are still
    // created.
    if (const auto* prompt = TeamVsTeamEventManager::GetPromptAndResponses(m_activeEvent, day)) {
        const std::string answerA = TeamVsTeamEventManager::GetResponseText(m_activeEvent, prompt, TvT::Team::TeamA);
        const std::string answerB = TeamVsTeamEventManager::GetResponseText(m_activeEvent, prompt, TvT::Team::TeamB);
        m_promptText->SetText(TeamVsTeamEventManager::GetPromptText(m_activeEvent, prompt));
        m_responseTextTeamA->SetText(answerA);
        m_responseTextTeamB->SetText(answerB);
        m_nameTeamA->SetLocalizableArgument("answer", answerA);
        m_nameTeamB->SetLocalizableArgument("answer", answerB);
    }
    m_characterLoaderTeamA->CreateCharacter(day);
    m_characterLoaderTeamB->CreateCharacter(day);
}

// Runs at most once per popup, because Init subscribes with First().
void TeamVsTeamEventStartPopup::OnTeamSelected(TvT::Team team) {
    if (TeamVsTeamEventManager::IsEventJoined(m_activeEvent)) {
        SetTeam(team);
    } else {
        Join(team);
    }
}

void TeamVsTeamEventStartPopup::Join(TvT::Team team) {
    m_eventManager->JoinEvent(m_activeEvent->EventId, team, m_currentDay, m_lastDay);
    SyncWithServer([this] { Close(); });
}

void TeamVsTeamEventStartPopup::SetTeam(TvT::Team team) {
    // Set by hand because OnEventChanged raises the flag only on the change from not joined to
    // joined, which a later round never makes.
    m_openInfoPopupOnClose = true;
    m_eventManager->SetTeam(m_activeEvent->EventId, team, m_currentDay);
    SyncWithServer([this] { Close(); });
}

void TeamVsTeamEventStartPopup::SyncWithServer(std::function<void()> onSuccess) {
    SyncPopupWithServer(*this, *m_operationManager, m_disposables, std::move(onSuccess), &m_networkError);
}

void TeamVsTeamEventStartPopup::OnEventChanged(const Event& event) {
    if (!event || !m_activeEvent || event->EventId != m_activeEvent->EventId) return;
    // Compares the old event with the new one, so it has to run before m_activeEvent is replaced.
    if (!TeamVsTeamEventManager::IsEventJoined(m_activeEvent) && TeamVsTeamEventManager::IsEventJoined(event)) {
        m_openInfoPopupOnClose = true;
    }
    m_activeEvent = event;
}

void TeamVsTeamEventStartPopup::OpenTutorial() {
    TeamVsTeamTutorial::Show(m_tutorial, m_tutorialTemplate, m_tutorialRoot->GetTransform(),
                             {this, [this] { CloseTutorial(); }});
}

void TeamVsTeamEventStartPopup::CloseTutorial() {
    TeamVsTeamTutorial::Close(m_tutorial);
}

void TeamVsTeamEventStartPopup::OnDisappeared() {
    // The callback gets copies and does not capture this, so it needs nothing from the popup when
    // it runs. The hand-over choice is fixed here; whether an info popup is open is checked only
    // when the callback runs.
    const Event event = m_activeEvent;
    const ReplaySubject<> flow = m_flowCompletedSubject;
    const bool handOver = !m_networkError && m_openInfoPopupOnClose;
    // An info popup that is open already has a flow of its own, so this one ends here.
    onClose.push_back({Owner::Run(), [event, flow, handOver] {
                           if (handOver && !PopupHost::IsOpen<TeamVsTeamEventInfoPopup>()) {
                               TeamVsTeamEventInfoPopup::Show(event, flow);
                               return;
                           }
                           flow.CompleteWith();
                       }});
    Super::OnDisappeared();
}

void TeamVsTeamEventStartPopup::OnDestroy() {
    // The subscriptions and the timer capture this, so they end with the popup.
    m_disposables.Clear();
    Super::OnDestroy();
}

Routine TeamVsTeamEventStartPopup::TakeScreenshots(Ref<ILocalizationScreenshots> /*tool*/) {
    co_await NextFrame();
}
