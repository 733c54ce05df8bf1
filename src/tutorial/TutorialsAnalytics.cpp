/*
 * Turns the tutorial manager's signals into "tutorial_step" records. A start action builds a new
 * record with the tutorial's name, level and step count; later steps and the end overwrite just
 * its number and type, so the record kept between calls carries the rest along. The base class
 * listens to the steps, while its subclasses decide which actions start or count and when a
 * tutorial has passed. In a level, a pass takes a win as well as a completed tutorial.
 */
#include "tutorial/TutorialsAnalytics.h"

#include "backend/profile/CoreProgressBase.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/steps/FlowSteps.h"
#include "tutorial/steps/LevelWaits.h"
#include "tutorial/steps/PopupSteps.h"
#include "tutorial/steps/PopupWaits.h"

#include "engine/reflect/Describe.h"

#include <typeinfo>

DESCRIBE(TutorialsAnalytics) {
    INJECTS(m_tutorialManager, m_coreProgress);
}
DESCRIBE(CoreTutorialsAnalytics) {}
DESCRIBE(MetaTutorialsAnalytics) {}

namespace {

// The exact kind: a kind derived from it is another.
template <class Kind>
bool Is(const ITutorialActionDefinition& definition) {
    // The operand refers to a polymorphic object, so typeid yields its dynamic kind; a
    // dynamic_cast would let derived kinds through as well.
    return typeid(definition) == typeid(Kind);
}

} // namespace

void TutorialsAnalytics::Initialize() {
    m_currentTutorialEvent = {};
    // The lambda calls the virtual handler, so a subclass's override receives the steps through
    // this one subscription.
    m_tutorialManager->OnTutorialStep()
        .Subscribe(
            this,
            [this](const std::shared_ptr<TutorialManager::Tutorial>& tutorial) { HandleOnTutorialStep(tutorial); })
        .AddTo(m_disposables);
}

void TutorialsAnalytics::Dispose() {
    // The subclasses add their subscriptions to the same bag, those made at each tutorial start
    // included, so this ends them all.
    m_disposables.Dispose();
    m_currentTutorialEvent = {};
}

// Asks the subclass's test about every action of the tutorial, not just those already passed, so
// the total is known at the start. In a level, a progress wait, a popup to open and an aim release
// give 2, since the start action is not a step.
int TutorialsAnalytics::GetTutorialStepsCount(const TutorialManager::Tutorial& tutorial) const {
    int count = 0;
    for (const auto& action : tutorial.Actions()) {
        if (IsStepAction(action->ActionDefinition())) ++count;
    }
    return count;
}

void TutorialsAnalytics::SendTutorialStepEvent(const AnalyticsManager::Parameters& parameters) {
    AnalyticsManager::SendAnalyticEvent("tutorial_step", parameters);
}

// The step that has just ended is the one that the tutorial's cursor still stands on.
void TutorialsAnalytics::HandleOnTutorialStep(const std::shared_ptr<TutorialManager::Tutorial>& tutorial) {
    const ITutorialActionDefinition& definition = tutorial->Current().ActionDefinition();
    // An action that neither starts nor counts sends nothing and leaves the number as it was.
    if (IsStartAction(definition)) {
        // Counting begins anew with each start, so the first step action after it reports 1.
        m_currentTutorialStep = 0;
        m_currentTutorialEvent = {{"tutorial_name", tutorial->Name()},
                                  {"level_max", std::to_string(m_coreProgress->CurrentSagaLevel())},
                                  {"tutorial_steps", std::to_string(GetTutorialStepsCount(*tutorial))},
                                  {"step_number", "0"},
                                  {"step_type", "start"}};
        SendTutorialStepEvent(m_currentTutorialEvent);
    } else if (IsStepAction(definition)) {
        ++m_currentTutorialStep;
        m_currentTutorialEvent.Set("step_number", std::to_string(m_currentTutorialStep));
        m_currentTutorialEvent.Set("step_type", "step");
        SendTutorialStepEvent(m_currentTutorialEvent);
    }
}

// The end takes the number after the last step, whatever the running counter says: a tutorial with
// 3 step actions ends as number 4, even if it fails during the first.
void TutorialsAnalytics::SendEnd(const TutorialManager::Tutorial& tutorial, const char* type) {
    m_currentTutorialEvent.Set("step_number", std::to_string(GetTutorialStepsCount(tutorial) + 1));
    m_currentTutorialEvent.Set("step_type", type);
    SendTutorialStepEvent(m_currentTutorialEvent);
}

void CoreTutorialsAnalytics::Initialize() {
    TutorialsAnalytics::Initialize();
    m_tutorialManager->OnTutorialCompleted()
        .Subscribe(this,
                   [this](const std::shared_ptr<TutorialManager::Tutorial>& tutorial) {
                       // Completion alone sends nothing here; the tutorial waits in the queue
                       // until a won level is there to match it.
                       m_completed.push_back(tutorial);
                       PairUp();
                   })
        .AddTo(m_disposables);
    EventManager::AsObservable(SimpleEvent::LevelCompleted)
        .Subscribe(this,
                   [this] {
                       // A level won before any tutorial has started still gets a record, with a
                       // placeholder name and zero steps.
                       if (!m_started) {
                           m_currentTutorialEvent = {{"tutorial_name", "no_tutorial"},
                                                     {"level_max", std::to_string(m_coreProgress->CurrentSagaLevel())},
                                                     {"tutorial_steps", "0"},
                                                     {"step_number", "0"},
                                                     {"step_type", "none"}};
                           SendTutorialStepEvent(m_currentTutorialEvent);
                       }
                       ++m_levelsCompleted;
                       PairUp();
                   })
        .AddTo(m_disposables);
}

// The n-th completed tutorial passes with the n-th won level, whichever comes first.
void CoreTutorialsAnalytics::PairUp() {
    // With two tutorials completed and one level won, the older is sent as passed, the count
    // returns to 0 and the newer stays queued for the next win.
    while (!m_completed.empty() && m_levelsCompleted > 0) {
        SendEnd(*m_completed.front(), "pass");
        m_completed.erase(m_completed.begin());
        --m_levelsCompleted;
    }
}

void CoreTutorialsAnalytics::HandleOnTutorialStep(const std::shared_ptr<TutorialManager::Tutorial>& tutorial) {
    // The base runs first, so the start record is in place before a failure can be reported on top
    // of it.
    TutorialsAnalytics::HandleOnTutorialStep(tutorial);
    if (!IsStartAction(tutorial->Current().ActionDefinition())) return;
    m_started = true;
    // The failure subscription lasts until Dispose, so a strong pointer would keep the tutorial
    // alive that long; one that is already gone reports no failure.
    std::weak_ptr<TutorialManager::Tutorial> weak = tutorial;
    EventManager::AsObservable(SimpleEvent::LevelFailed)
        .Subscribe(this,
                   [this, weak] {
                       if (const auto failed = weak.lock()) SendEnd(*failed, "fail");
                   })
        .AddTo(m_disposables);
}

bool CoreTutorialsAnalytics::IsStartAction(const ITutorialActionDefinition& definition) const {
    return Is<TAWaitForPlayerProgression>(definition);
}

// Both the running number and the total rest on this test, so a new kind of step stays out of both
// until it is listed here.
bool CoreTutorialsAnalytics::IsStepAction(const ITutorialActionDefinition& definition) const {
    return Is<TAWaitForPlayerInputAimlineRelease>(definition) || Is<TAOpenTutorialPopup>(definition) ||
           Is<TAWaitForSimpleEvent>(definition);
}

void MetaTutorialsAnalytics::Initialize() {
    TutorialsAnalytics::Initialize();
    m_tutorialManager->OnTutorialCompleted()
        .Subscribe(this,
                   [this](const std::shared_ptr<TutorialManager::Tutorial>& tutorial) { SendEnd(*tutorial, "pass"); })
        .AddTo(m_disposables);
}

bool MetaTutorialsAnalytics::IsStartAction(const ITutorialActionDefinition& definition) const {
    return Is<TANotPreviouslyShown>(definition);
}

bool MetaTutorialsAnalytics::IsStepAction(const ITutorialActionDefinition& definition) const {
    if (Is<TAWaitForButtonClicked>(definition)) return true;
    const auto* popup = dynamic_cast<const TAWaitForAnyPopupHost*>(&definition);
    // The cast gives access to WaitToClose, and the exact test then turns away the derived kinds
    // that the cast accepts. A popup wait without WaitToClose is not a step.
    return popup && Is<TAWaitForAnyPopupHost>(definition) && popup->WaitToClose;
}
