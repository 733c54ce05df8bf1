#pragma once

#include <map>
#include <memory>
#include <optional>

#include "backend/responses/Team.h"
#include "config/items/InventoryItems.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class ClientOperationManager;
class InternalMailbox;
class LocalizedRichText;
class PlayButtonPointerDefinition;
class RewardManager;
class RewardObjectFloater;
class SceneObjectFactory;
class TeamVsTeamEventManager;
class TeamVsTeamGlobalAnswersScreen;
class TeamVsTeamParticipantsScreen;
class TeamVsTeamProgressScreen;
class TeamVsTeamRewardScreen;
class TeamVsTeamTokenDoublerInfo;
class TeamVsTeamTutorial;
class Toggle;
class IMapTutorials;
class TutorialTargetController;
struct TeamVsTeamEventResponse;

// How a joined event stands in one round, on three pages: the rope, what each round's answers drew, and who plays.
// While it is open it watches the clock, and when its round is over it concludes it: the server names the winner, the
// round's reward is shown and claimed, and the start popup follows for the next round.
class TeamVsTeamEventInfoPopup : public UI::Popup {
    DESCRIBED(TeamVsTeamEventInfoPopup, UI::Popup)

public:
    using Event = std::shared_ptr<TeamVsTeamEventResponse>;
    static constexpr const char* ACTIVE_EVENT_CONTENT_KEY = "event";

    static Ref<TeamVsTeamEventInfoPopup> Show(const Event& event, std::optional<ReplaySubject<>> flowCompleted);

    void Init(const ContentTable& content) override;
    // None when the map button opened it.
    std::optional<Observable<>> FlowCompleted() const;
    // The flow's end, or else the close.
    Observable<> FlowOrClose() const;

    Event ActiveEvent() const { return m_activeEvent; }
    TvT::Team OwnTeam() const;
    int LastDay() const;
    int CurrentDay() const { return m_currentDay; }
    int TugOfWarCap() const;
    Ref<TeamVsTeamRewardScreen> RewardScreen() const { return m_rewardScreen; }
    Ref<TeamVsTeamProgressScreen> ProgressScreen() const { return m_progressScreen; }
    Ref<Transform> FlyerContainer() const { return m_flyerContainer; }
    bool HasCurrentDayRewardBundle() const { return m_pendingRoundRewardBundles.contains(m_currentDay); }

    // Side A ahead only above half the cap.
    TvT::Team GetWinningTeam(int score) const;
    int GetRandomTugOfWarScore() const;
    int GetRandomTugOfWarScore(TvT::Team winner) const;
    void EnableInputBlocker(bool enabled);
    void SetWinningTeam(TvT::Team team);
    void RefreshTimers();

    // The three pages.
    void ShowProgress();
    void ShowGlobalAnswers();
    void ShowParticipants();

    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;
    ContentTable GetScreenshotsContent() const override { return {}; }

protected:
    void OnAppeared() override;
    void OnDisappeared() override;
    void OnDestroy() override;

private:
    void OnEventChanged(const Event& event);
    void SetDay(int day);
    void CheckForRewardBundles();
    void RequestConclusion(int day, std::function<void()> onAcknowledged);
    void CompleteCurrentDay();
    Routine CompleteCurrentDayFlow(std::optional<InventoryItemBundle> bundle);
    Routine SpawnRewardFlyers(std::vector<Ref<RewardObjectFloater>> items, TvT::Team winner, Delegate<> onCreated);
    void SyncWithServer(std::function<void()> onSuccess);
    void OnPlayPressed();
    void OpenTutorial();
    void CloseTutorial();
    static Routine PointerAutoClose(float seconds, Delegate<> onEnd);
    void ShowPage(int page);

    Ref<TeamVsTeamProgressScreen> m_progressScreen;
    Ref<TeamVsTeamGlobalAnswersScreen> m_globalAnswersScreen;
    Ref<TeamVsTeamParticipantsScreen> m_participantsScreen;
    Ref<Toggle> m_progressTab;
    Ref<Toggle> m_globalAnswersTab;
    Ref<Toggle> m_participantsTab;
    Ref<TeamVsTeamRewardScreen> m_rewardScreen;
    Ref<LocalizedRichText> m_eventDurationText;
    Ref<Button> m_playLevelButton;
    Ref<SceneObject> m_playLevelButtonGroup;
    Ref<SceneObject> m_inputBlocker;
    Ref<Transform> m_flyerContainer;
    Ref<Button> m_infoButton;
    Ref<SceneObject> m_tutorialRoot;
    Ref<SceneObject> m_tutorialTemplate;
    Ref<TeamVsTeamTokenDoublerInfo> m_tokenDoublerInfo;
    Ref<PlayButtonPointerDefinition> m_pointer;
    Inject<TeamVsTeamEventManager> m_eventManager;
    Inject<ClientOperationManager> m_operationManager;
    Inject<InternalMailbox> m_mailbox;
    Inject<RewardManager> m_rewardManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    InjectOptional<IMapTutorials> m_tutorialManager;
    InjectOptional<TutorialTargetController> m_tutorialTargetController;

    Event m_activeEvent;
    int m_currentDay = 0;
    int m_completedDay = 0;
    int m_completionRequestDay = 0;
    // The round whose conclusion this popup has sent to the server.
    int m_conclusionRequestedDay = 0;
    bool m_claimingInProgress = false;
    bool m_completionInProgress = false;
    bool m_networkError = false;
    bool m_openStartPopupOnClose = false;
    std::map<int, InventoryItemBundle> m_pendingRoundRewardBundles;
    Ref<TeamVsTeamTutorial> m_tutorial;
    std::optional<ReplaySubject<>> m_flowCompletedSubject;
    SubscriptionBag m_disposables;
};
