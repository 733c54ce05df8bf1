#pragma once

#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialDataContainer.h"

#include "level/hud/pause/IPausedTutorial.h"
#include "meta/map/tutorials/IMapTutorials.h"

#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/base/Lifetime.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ILocalizer;
namespace UI {
class Popup;
}
class TAGraph;
class TutorialMaskController;
class TutorialPointerManager;
class TutorialTargetController;

// Runs a scene's tutorials: every frame it starts the current step of each, or moves it on past a finished one.
// Other features park and start tutorials by id, and ask for the markers that running tutorials set.
class TutorialManager : public Behaviour, public ITutorialSceneContext, public IPausedTutorial, public IMapTutorials {
    DESCRIBED(TutorialManager, Behaviour)

public:
    // One registered graph, as a cursor over its steps.
    class Tutorial {
    public:
        Tutorial(std::string name, std::vector<std::shared_ptr<ITutorialAction>> actions);

        const std::string& Name() const { return m_name; }
        const std::vector<std::shared_ptr<ITutorialAction>>& Actions() const { return m_actions; }
        // Throws std::logic_error before the first step and past the last.
        ITutorialAction& Current() const;
        // Whether the cursor now stands on a step.
        bool MoveNext();
        Observable<> OnStep() const { return m_onStep; }
        Observable<> OnCompleted() const { return m_onCompleted; }

    private:
        std::vector<std::shared_ptr<ITutorialAction>> m_actions;
        int m_current = -1;
        std::string m_name;
        Subject<> m_onStep;
        Subject<> m_onCompleted;
        // Holds what it hears from its steps, which a level's tutorials must not leave behind for the rest of the run.
        Lifetime m_listening;
    };

    Behaviour& SceneBehaviour() override { return *this; }

    bool IsTutorialInputLocked() const override;
    void LockTutorialInput(bool locked) override;
    void CoverTutorialPointer(bool covered) override;

    void RegisterTutorialGraph(const TAGraph& graph);

    void RegisterPendingTutorial(const std::string& id, std::function<void()> start);
    // Starts the tutorial parked under the id for each subscriber, and completes once it is cleared; at once if
    // none is parked.
    Observable<> StartPendingTutorial(const std::string& id) override;
    bool HasPendingTutorial(const std::string& id) const override { return m_pendingTutorials.contains(id); }
    void ClearPendingTutorial(const std::string& id);

    void RegisterMarker(const std::string& id) { m_activeMarkers.insert(id); }
    void UnregisterMarker(const std::string& id) { m_activeMarkers.erase(id); }
    bool IsMarkerActive(const std::string& id) const override { return m_activeMarkers.contains(id); }
    bool AnyMarkerActive() const override { return !m_activeMarkers.empty(); }

    Ref<Behaviour> PointAtPlayButton(const Ref<PlayButtonPointerDefinition>& pointer,
                                     const Ref<TutorialTargetController>& targets, const std::string& marker) override;
    void ClearPointer() override;

    // The current step of each running tutorial, in the order that they registered.
    std::vector<ITutorialAction*> ActiveTutorialActions() const;
    // Whether one of them is a started, unfinished checkpoint goal.
    bool HasOpenCheckpointGoal() const;

    Observable<std::shared_ptr<Tutorial>> OnTutorialStep() const { return m_onTutorialStep; }
    Observable<std::shared_ptr<Tutorial>> OnTutorialCompleted() const { return m_onTutorialCompleted; }
    // Replays the latest value.
    Observable<bool> UIReserved() const { return m_uiReserved; }

    // The in-level tutorial text of that key.
    std::string GetTutorialText(const std::string& key) const;

    TutorialDataContainer& DataContainer() { return *m_dataContainer; }
    bool IsActive() const { return m_active; }
    bool ActiveToggle() const { return m_activeToggle; }
    void SetActiveToggle(bool active) { m_activeToggle = active; }
    bool IsCompleted() const { return m_completed; }
    Ref<TutorialPointerManager> PointerManager() const { return m_tutorialPointerManager; }
    Ref<TutorialMaskController> MaskController() const { return m_tutorialMaskController; }

    const std::vector<std::shared_ptr<Tutorial>>& ActiveTutorials() const { return m_activeTutorials; }

private:
    void OnAwake() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Complete();
    std::shared_ptr<TutorialAction> CreateAction(ITutorialActionDefinition& definition,
                                                 const Ref<SceneObject>& inspectorProxy);
    bool ShowsAnything() const;
    void PopupOpened(const Ref<UI::Popup>& popup);
    void PopupClosed(const Ref<UI::Popup>& popup);
    void UpdateCover();

    bool m_activeToggle = true;
    Ref<TutorialPointerManager> m_tutorialPointerManager;
    Ref<TutorialMaskController> m_tutorialMaskController;
    Inject<TutorialTargetController> m_tutorialTargetController;
    Inject<ILocalizer> m_localizer;
    std::vector<std::shared_ptr<Tutorial>> m_activeTutorials;
    std::vector<std::shared_ptr<Tutorial>> m_toRemove;
    std::unique_ptr<TutorialDataContainer> m_dataContainer;
    ReplaySubject<bool> m_uiReserved;
    std::map<std::string, std::function<void()>> m_pendingTutorials;
    Subject<std::string> m_pendingRemoved;
    Subject<std::shared_ptr<Tutorial>> m_onTutorialStep;
    Subject<std::shared_ptr<Tutorial>> m_onTutorialCompleted;
    bool m_active = true;
    bool m_completed = false;
    bool m_completedFlag = false;
    std::set<std::string> m_activeMarkers;
    // What lies over the tutorial now: the level's pause menu, and the popups opened while it showed.
    bool m_pauseCovers = false;
    std::vector<Ref<UI::Popup>> m_coveringPopups;
};
