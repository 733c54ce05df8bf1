#pragma once

#include <memory>
#include <optional>

#include "backend/responses/Team.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class ClientOperationManager;
class LocalizedRichText;
class TeamVsTeamCharacterLoader;
class TeamVsTeamEventManager;
class TeamVsTeamTutorial;
struct TeamVsTeamEventResponse;

// Asks for a side in the round that runs now: its question, and an answer with its character on each side. The first
// answer joins the event, and a later round's sets the side; the info popup follows once the server has it.
class TeamVsTeamEventStartPopup : public UI::Popup {
    DESCRIBED(TeamVsTeamEventStartPopup, UI::Popup)

public:
    using Event = std::shared_ptr<TeamVsTeamEventResponse>;
    static constexpr const char* ACTIVE_EVENT_CONTENT_KEY = "event";

    // Without a flow of the caller's, the popup makes its own.
    static Ref<TeamVsTeamEventStartPopup> Show(const Event& event, std::optional<ReplaySubject<>> flowCompleted);

    void Init(const ContentTable& content) override;
    // Ends the flow unless it hands over to the info popup.
    Observable<> FlowCompleted() const { return m_flowCompletedSubject; }
    // The back key does not close it: the player must choose.
    void BackButtonPress() override {}
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;
    ContentTable GetScreenshotsContent() const override { return {}; }

protected:
    void OnDisappeared() override;
    void OnDestroy() override;

private:
    void SetDay(int day);
    void OnTeamSelected(TvT::Team team);
    void Join(TvT::Team team);
    void SetTeam(TvT::Team team);
    void SyncWithServer(std::function<void()> onSuccess);
    void OnEventChanged(const Event& event);
    void OpenTutorial();
    void CloseTutorial();
    void RefreshDaysLeft();

    Ref<LocalizedRichText> m_eventDurationText;
    Ref<LocalizedRichText> m_currentDayText;
    Ref<LocalizedRichText> m_promptText;
    Ref<LocalizedRichText> m_responseTextTeamA;
    Ref<LocalizedRichText> m_responseTextTeamB;
    Ref<LocalizedRichText> m_nameTeamA;
    Ref<LocalizedRichText> m_nameTeamB;
    Ref<TeamVsTeamCharacterLoader> m_characterLoaderTeamA;
    Ref<TeamVsTeamCharacterLoader> m_characterLoaderTeamB;
    Ref<Button> m_infoButton;
    Ref<SceneObject> m_tutorialRoot;
    Ref<SceneObject> m_tutorialTemplate;
    Inject<TeamVsTeamEventManager> m_eventManager;
    Inject<ClientOperationManager> m_operationManager;

    Event m_activeEvent;
    int m_currentDay = 0;
    int m_lastDay = 0;
    Ref<TeamVsTeamTutorial> m_tutorial;
    bool m_networkError = false;
    bool m_openInfoPopupOnClose = false;
    ReplaySubject<> m_flowCompletedSubject;
    SubscriptionBag m_disposables;
};
