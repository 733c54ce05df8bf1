/*
 * Carries out the flow steps by passing their authored values to the preferences, the managers,
 * the event manager or the input blocker. Waits answer through IsDone, either asking afresh at
 * each call or reading a flag set at the start or by a callback. The gate and the marking step
 * build the same preference key, so a mark made by either is what the gate reads next time.
 */
#include "tutorial/steps/FlowSteps.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/services/IUserPrefs.h"
#include "level/flow/GameManager.h"
#include "tutorial/TutorialInputBlocker.h"
#include "tutorial/TutorialManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TANotPreviouslyShown) {
    FIELDS(m_uniqueId, m_dontMarkShown);
}
DESCRIBE(TAMarkTutorialShown) {
    FIELDS(m_uniqueId);
}
DESCRIBE(TACreatePendingTutorial) {
    FIELDS(StartId);
}
DESCRIBE(TAClearPendingTutorial) {
    FIELDS(StartId);
}
DESCRIBE(TAWaitForOtherTutorialsToFinish) {}
DESCRIBE(TARuntimeMarker) {
    FIELDS(m_uniqueId, m_unregister);
}
DESCRIBE(TASetWaitForTutorialFlag) {
    FIELDS(Wait);
}
DESCRIBE(TAPauseGame) {
    FIELDS(Pause);
}
DESCRIBE(TASetTimescale) {
    FIELDS(Timescale, Type);
}
DESCRIBE(TABlockInput) {
    FIELDS(BlockInput);
    OPTIONAL_FIELDS(WhiteListElements);
}
DESCRIBE(TAReserveUI) {}
DESCRIBE(TAReleaseUI) {}

DESCRIBE(TANotPreviouslyShownBehaviour) {}
DESCRIBE(TAMarkTutorialShownBehaviour) {}
DESCRIBE(TACreatePendingTutorialBehaviour) {}
DESCRIBE(TAClearPendingTutorialBehaviour) {}
DESCRIBE(TAWaitForOtherTutorialsToFinishBehaviour) {}
DESCRIBE(TARuntimeMarkerBehaviour) {}
DESCRIBE(TASetWaitForTutorialFlagBehaviour) {}
DESCRIBE(TAPauseGameBehaviour) {}
DESCRIBE(TASetTimescaleBehaviour) {}
DESCRIBE(TABlockInputBehaviour) {}
DESCRIBE(TutorialReserveUIBehaviour) {}
DESCRIBE(TutorialReleaseUIBehaviour) {}

void TANotPreviouslyShown::OnStart() {
    // Read once, at the start: an unset preference counts as not shown and opens the gate. Marking
    // the id later does not change this answer.
    m_done = !m_userPrefs->GetBool(GetUserPrefsKey(m_uniqueId), false);
}

void TANotPreviouslyShown::OnEnd() {
    // With m_dontMarkShown set the id stays unmarked, so the gate opens again next time unless
    // TAMarkTutorialShown has run.
    if (!m_dontMarkShown) m_userPrefs->SetBool(GetUserPrefsKey(m_uniqueId), true);
}

bool TAMarkTutorialShown::IsDone() const {
    // The question itself does the marking, so each call writes the same value again.
    m_userPrefs->SetBool(TANotPreviouslyShown::GetUserPrefsKey(m_uniqueId), true);
    return true;
}

void TACreatePendingTutorial::OnStart() {
    m_manager->RegisterPendingTutorial(StartId, [done = m_done] { *done = true; });
}

void TAClearPendingTutorial::Do() {
    m_manager->ClearPendingTutorial(StartId);
}

bool TAWaitForOtherTutorialsToFinish::IsDone() const {
    // Nothing is remembered between calls: the step passes when it is asked at a moment with no
    // active marker.
    return !m_manager->AnyMarkerActive();
}

void TARuntimeMarker::Do() {
    if (m_unregister)
        m_manager->UnregisterMarker(m_uniqueId);
    else
        m_manager->RegisterMarker(m_uniqueId);
}

void TASetWaitForTutorialFlag::Do() {
    m_gameManager->SetWaitForTutorial(Wait);
}

void TAPauseGame::Do() {
    if (Pause)
        Lumo::TimeManager::Pause();
    else
        Lumo::TimeManager::UnPause();
}

void TASetTimescale::Do() {
    Lumo::TimeManager::SetTimeScale(Type, Timescale);
}

void TAReserveUI::Do() {
    EventManager::Send(SimpleEvent::TutorialReserveUI);
}

void TAReleaseUI::Do() {
    EventManager::Send(SimpleEvent::TutorialReleaseUI);
}

void TABlockInput::Inject(const Ref<TutorialTargetController>& controller) {
    // Taken by reference, since a copy would receive the controller and leave the stored element
    // without it.
    for (TutorialTargetElement& element : WhiteListElements)
        element.Inject(controller);
}

void TABlockInput::Do() {
    auto& whiteList = TutorialInputBlocker::WhiteListElements();
    // The list is replaced before the block is set, so a lock does not start out with the
    // exceptions of an earlier step. The elements are copied, not moved, which leaves this step's
    // own list intact.
    whiteList.clear();
    whiteList.insert(whiteList.end(), WhiteListElements.begin(), WhiteListElements.end());
    TutorialInputBlocker::SetInputBlock(BlockInput);
}
