/*
 * Runs the tutorials of a scene and keeps their pointer, mask and input lock in step with the rest
 * of the interface. Each registered graph becomes a Tutorial with a cursor over its actions, and
 * OnFrame starts the current action or moves the cursor past a finished one. Completions travel
 * from the actions through the Tutorial's subjects to the manager's own. Apart from that, pending
 * tutorials wait under an id until someone starts them, and popups or a pause can cover what the
 * tutorial shows.
 */
#include "tutorial/TutorialManager.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/InterfaceEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/runtime/TimeManager.h"
#include "level/flow/GameState.h"
#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/PlayButtonPointerDefinition.h"
#include "tutorial/TABehaviour.h"
#include "tutorial/TAGraph.h"
#include "tutorial/TutorialInputBlocker.h"
#include "tutorial/TutorialMaskController.h"
#include "tutorial/TutorialPointerManager.h"
#include "tutorial/TutorialTargetController.h"
#include "tutorial/steps/Highlights.h"
#include "ui/localization/ILocalizer.h"
#include "ui/popups/PopupHost.h"

#include "engine/async/Streams.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"

#include <stdexcept>

DESCRIBE(TutorialManager) {
    type.Field("activeToggle", &Self::m_activeToggle);
    type.Field("tutorialPointerManager", &Self::m_tutorialPointerManager).Optional();
    type.Field("tutorialMaskController", &Self::m_tutorialMaskController).Optional();
    INJECTS(m_tutorialTargetController, m_localizer);
    STATE(m_completed, m_activeMarkers);
}

// Relays the completions of the actions: with three actions, the step signal comes three times and
// the completion signal once, from the last. An empty list never signals either.
TutorialManager::Tutorial::Tutorial(std::string name, std::vector<std::shared_ptr<ITutorialAction>> actions)
    : m_actions(std::move(actions)), m_name(std::move(name)) {
    // Subjects are shared handles, so these outlive nothing that they capture.
    for (const auto& action : m_actions) {
        action->OnCompleted().Subscribe(m_listening, [onStep = m_onStep] { onStep.Emit(); });
    }
    if (!m_actions.empty()) {
        m_actions.back()->OnCompleted().Subscribe(m_listening, [onCompleted = m_onCompleted] { onCompleted.Emit(); });
    }
}

// Throws unless the cursor stands on a step, so MoveNext must have returned true before. OnFrame
// keeps to this by dropping a tutorial from the active list in the same pass in which its steps
// run out.
ITutorialAction& TutorialManager::Tutorial::Current() const {
    if (m_current < 0 || m_current >= static_cast<int>(m_actions.size()))
        throw std::logic_error("The tutorial's cursor stands on no step.");
    return *m_actions[static_cast<std::size_t>(m_current)];
}

bool TutorialManager::Tutorial::MoveNext() {
    // The cursor stops one past the end. With two steps it goes from 0 to 1 and returns true, then
    // to 2 and returns false, and further calls leave it at 2.
    if (m_current < static_cast<int>(m_actions.size())) ++m_current;
    return m_current < static_cast<int>(m_actions.size());
}

void TutorialManager::OnAwake() {
    m_active = m_activeToggle;
    m_dataContainer = std::make_unique<TutorialDataContainer>();
    TutorialInputBlocker::SetInputBlock(false);
    m_uiReserved.Emit(false);
    EventManager::AsObservable(SimpleEvent::TutorialReserveUI).Subscribe(this, [this] { m_uiReserved.Emit(true); });
    EventManager::AsObservable(SimpleEvent::TutorialReleaseUI).Subscribe(this, [this] { m_uiReserved.Emit(false); });
    PopupHost::OnPopupOpened().Add(this, [this](const Ref<UI::Popup>& popup) { PopupOpened(popup); });
    PopupHost::OnPopupClosed().Add(this, [this](const Ref<UI::Popup>& popup) { PopupClosed(popup); });
    // The subscriptions below use the mask controller without checking it again, so what has to
    // work without a mask is set up above.
    if (!m_tutorialMaskController) return;
    EventManager::AsObservable<Event_AddTutorialMaskElement>().Subscribe(this, [this](const auto& event) {
        if (!event.Definition) return;
        // The definition gets its collaborators before the controller reads it, here and on
        // removal below.
        event.Definition->Inject(this, m_tutorialTargetController.Get());
        m_tutorialMaskController->SetData(*event.Definition);
    });
    EventManager::AsObservable<Event_RemoveTutorialMaskElement>().Subscribe(this, [this](const auto& event) {
        if (!event.Definition) return;
        event.Definition->Inject(this, m_tutorialTargetController.Get());
        m_tutorialMaskController->Remove(*event.Definition);
    });
    EventManager::AsObservable<Event_GameStateChanged>().Subscribe(this, [this](const Event_GameStateChanged& event) {
        // Highlights are checked again just when the turn comes back to the player; other state
        // changes are passed over.
        if (event.newState == GameState::PlayerTurn) m_tutorialMaskController->CheckHighlightsOnGameStateChange();
    });
}

void TutorialManager::OnDestroy() {
    // The handlers capture this manager and the popup host's events are reached statically, so
    // they must be taken out before it goes.
    PopupHost::OnPopupOpened().RemoveAll(this);
    PopupHost::OnPopupClosed().RemoveAll(this);
    // A tutorial's slow motion belongs to its scene; leaving mid-tutorial must not keep the next one slowed.
    Lumo::TimeManager::SetTimeScale(Lumo::TimeManager::TimeScaleType::Tutorial, 1);
    // Ends both streams, so that subscribers learn that no more tutorials will report.
    m_onTutorialStep.Complete();
    m_onTutorialCompleted.Complete();
}

// Builds an action for each authored step, hangs its sub-steps on it and puts the tutorial on the
// active list. Nothing starts here; the next OnFrame does that.
void TutorialManager::RegisterTutorialGraph(const TAGraph& graph) {
    std::vector<std::shared_ptr<ITutorialAction>> actions;
    for (const Ref<TABehaviour>& behaviour : graph.TABehaviours()) {
        // A missing step stops the registration before anything is listed, whereas a missing
        // sub-step is skipped.
        if (!behaviour) throw std::runtime_error("TABehaviour cannot be null. Try saving TAGraph data from the scene.");
        auto action = CreateAction(behaviour->GetAction(), behaviour->GetSceneObject());
        for (const Ref<TABehaviour>& sub : behaviour->TASubBehaviours()) {
            if (sub) action->AddSubTasks(sub->GetAction(), sub->GetSceneObject());
        }
        actions.push_back(std::move(action));
    }
    auto tutorial = std::make_shared<Tutorial>(graph.GetSceneObject()->Name(), std::move(actions));
    // Puts the cursor on the first step. A graph without steps returns false here and is never
    // listed.
    if (!tutorial->MoveNext()) return;
    // The callbacks live in the tutorial's own subjects, so a strong pointer in them would make it
    // keep itself alive.
    std::weak_ptr<Tutorial> weak = tutorial;
    tutorial->OnStep().Subscribe(this, [this, weak] {
        if (auto held = weak.lock()) m_onTutorialStep.Emit(held);
    });
    tutorial->OnCompleted().Subscribe(this, [this, weak] {
        if (auto held = weak.lock()) m_onTutorialCompleted.Emit(held);
    });
    m_activeTutorials.push_back(std::move(tutorial));
}

std::shared_ptr<TutorialAction> TutorialManager::CreateAction(ITutorialActionDefinition& definition,
                                                              const Ref<SceneObject>& inspectorProxy) {
    // Has to be shared, since TutorialAction::Start calls shared_from_this.
    auto action = std::make_shared<TutorialAction>(*this, definition);
    action->InspectorProxy = inspectorProxy;
    return action;
}

// Moves each tutorial by at most one step: it starts the current step, or steps past a finished one.
void TutorialManager::OnFrame() {
    if (!m_active) return;
    // Set at the end of an earlier frame, so Complete comes one frame after the last tutorial is
    // removed. From then on the list is no longer walked, so graphs must register before it is
    // first found empty.
    if (m_completed) {
        Complete();
        return;
    }
    // Starting a step runs its OnStart at once. Going by index and holding the tutorial keeps the
    // loop sound if that adds to the list.
    for (std::size_t index = 0; index < m_activeTutorials.size(); ++index) {
        const std::shared_ptr<Tutorial> tutorial = m_activeTutorials[index];
        ITutorialAction& action = tutorial->Current();
        // A step that finishes inside Start in frame 10 is passed in frame 11, and the next one
        // starts in frame 12.
        if (action.IsDone()) {
            action.UpdateProxyVisualization();
            if (!tutorial->MoveNext()) m_toRemove.push_back(tutorial);
        } else if (!action.IsStarted()) {
            action.Start();
            action.UpdateProxyVisualization();
        }
    }
    // Removed after the loop, because erasing inside it would shift the indices and skip a
    // neighbour.
    for (const auto& finished : m_toRemove)
        std::erase(m_activeTutorials, finished);
    m_toRemove.clear();
    m_completed = m_activeTutorials.empty();
}

void TutorialManager::Complete() {
    // OnFrame calls this every frame once all is done; the flag keeps it from switching off a
    // canvas that was enabled again later.
    if (m_completedFlag) return;
    m_completedFlag = true;
    if (m_tutorialPointerManager) m_tutorialPointerManager->PointerCanvas()->SetEnabled(false);
    if (m_tutorialMaskController && m_tutorialMaskController->Canvas())
        m_tutorialMaskController->Canvas()->SetEnabled(false);
}

void TutorialManager::RegisterPendingTutorial(const std::string& id, std::function<void()> start) {
    // The first registration wins; a second under the same id is logged and dropped.
    if (m_pendingTutorials.contains(id)) {
        Log::Error("Tried to add pending tutorial with ID '" + id + "', but it was already added");
        return;
    }
    m_pendingTutorials.emplace(id, std::move(start));
}

Observable<> TutorialManager::StartPendingTutorial(const std::string& id) {
    const auto found = m_pendingTutorials.find(id);
    if (found == m_pendingTutorials.end()) {
        Log::Error("Tried to start pending tutorial with ID '" + id + "', but no pending tutorial was registered");
        // An unknown id gives a stream that emits at once, so a caller that waits on it is not
        // stuck.
        return Streams::Just();
    }
    // Nothing starts until someone subscribes, and each subscription calls start anew. The stream
    // then emits when ClearPendingTutorial reports this id. The copied callback stays valid even
    // if its map entry is erased while it runs.
    return Streams::Defer([start = found->second, removed = m_pendingRemoved, id] {
        start();
        return removed.First([id](const std::string& key) { return key == id; }).AsUnit();
    });
}

void TutorialManager::ClearPendingTutorial(const std::string& id) {
    if (!m_pendingTutorials.erase(id)) {
        Log::Error("Tried to clear pending tutorial with ID '" + id + "', but no pending tutorial was registered");
        return;
    }
    // Sent after the erase, so a listener can register the same id again.
    m_pendingRemoved.Emit(id);
}

std::vector<ITutorialAction*> TutorialManager::ActiveTutorialActions() const {
    std::vector<ITutorialAction*> actions;
    // The pointers are borrowed: they last as long as the tutorials own the actions, so use them
    // at once and don't store them.
    for (const auto& tutorial : m_activeTutorials)
        actions.push_back(&tutorial->Current());
    return actions;
}

// Looks at the definition of each current step, not at those of its sub-steps. The goal stays open
// while sub-steps still run, since the action is not done before they are.
bool TutorialManager::HasOpenCheckpointGoal() const {
    for (ITutorialAction* action : ActiveTutorialActions()) {
        if (action->IsStarted() && !action->IsDone() &&
            dynamic_cast<ICheckpointGoalTutorialActionDefinition*>(&action->ActionDefinition()))
            return true;
    }
    return false;
}

std::string TutorialManager::GetTutorialText(const std::string& key) const {
    return m_localizer->GetTranslation("INLEVEL_TUTORIALS/" + key); // unchecked
}

bool TutorialManager::IsTutorialInputLocked() const {
    return TutorialInputBlocker::InputLocked();
}

void TutorialManager::LockTutorialInput(bool locked) {
    // The lock is static, so it holds for every raycaster that asks and not just for this manager.
    TutorialInputBlocker::SetInputBlock(locked);
}

void TutorialManager::CoverTutorialPointer(bool covered) {
    // Kept apart from the popups, so that closing a popup during a pause does not uncover the
    // tutorial.
    m_pauseCovers = covered;
    UpdateCover();
}

bool TutorialManager::ShowsAnything() const {
    return (m_tutorialPointerManager && m_tutorialPointerManager->HasPointerDefinition()) ||
           (m_tutorialMaskController && m_tutorialMaskController->HasHighlights());
}

// A popup that opens while the tutorial shows lies over all of it until it closes; one that was open first, such as
// the sheet that a tutorial points into, covers nothing.
void TutorialManager::PopupOpened(const Ref<UI::Popup>& popup) {
    if (!popup || !ShowsAnything()) return;
    m_coveringPopups.push_back(popup);
    UpdateCover();
}

void TutorialManager::PopupClosed(const Ref<UI::Popup>& popup) {
    std::erase(m_coveringPopups, popup);
    UpdateCover();
}

void TutorialManager::UpdateCover() {
    // Drops popups that are gone or already closing, so the tutorial need not wait for their
    // closed event to show again.
    std::erase_if(m_coveringPopups, [](const Ref<UI::Popup>& popup) { return !popup || popup->IsClosing(); });
    const bool covered = m_pauseCovers || !m_coveringPopups.empty();
    if (m_tutorialPointerManager) m_tutorialPointerManager->SetCovered(covered);
    if (m_tutorialMaskController) m_tutorialMaskController->SetCovered(covered);
}

// Returns the pointer manager if the pointer was set, and null if it was refused: with no manager
// or definition, with another pointer already showing, or with the marker active.
Ref<Behaviour> TutorialManager::PointAtPlayButton(const Ref<PlayButtonPointerDefinition>& pointer,
                                                  const Ref<TutorialTargetController>& targets,
                                                  const std::string& marker) {
    const Ref<TutorialPointerManager> pointers = m_tutorialPointerManager;
    if (!pointers || !pointer || pointers->HasPointerDefinition() || IsMarkerActive(marker)) return nullptr;
    // The elements need their controller before SetData hands them to the pointer manager.
    for (TutorialTargetElement& target : pointer->GetTargetElements()) {
        target.Inject(targets);
    }
    pointers->SetData(*pointer);
    return pointers;
}

void TutorialManager::ClearPointer() {
    // Clears whatever pointer is set, whoever set it.
    if (m_tutorialPointerManager) m_tutorialPointerManager->Clear();
}
