/*
 * Adapts the bonfire's callback-style calls to the observables that the mailbox runs: each action
 * hands over a `done` callback. Where there is nothing to do, the end and token actions complete
 * at once, so the mailbox is not left waiting.
 */
#include "meta/events/collection/BonfireActions.h"

#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "meta/events/collection/BonfireEventButton.h"
#include "meta/events/collection/BonfireEventManager.h"

DESCRIBE(BonfireStartAction) {
    INJECTS(m_bonfireEventManager);
}

DESCRIBE(BonfireEndAction) {
    INJECTS(m_bonfireEventManager);
}

DESCRIBE(BonfireTokenFlowAction) {
    INJECTS(m_bonfireButton);
}

Observable<> BonfireStartAction::Run() {
    return RunUntilCalledBack(
        [this](Delegate<> done) { m_bonfireEventManager->JoinEvent(m_bonfireEventManager->GetCurrentEvent(), done); });
}

Observable<> BonfireEndAction::Run() {
    const auto ended = m_bonfireEventManager->GetEndedEvent();
    if (!ended) return Streams::Just();
    // Captures the event checked above, so that very one is completed.
    return RunUntilCalledBack([this, ended](Delegate<> done) { m_bonfireEventManager->CompleteEvent(ended, done); });
}

Observable<> BonfireTokenFlowAction::Run() {
    // The button may be absent or hidden along with a parent, so the whole hierarchy is checked.
    if (!m_bonfireButton || !m_bonfireButton->GetSceneObject()->IsActiveInHierarchy()) return Streams::Just();
    return RunUntilCalledBack([this](Delegate<> done) { m_bonfireButton->StartParticleFlow(done); });
}
