#include "meta/events/collection/BonfireActions.h"

#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "meta/events/collection/BonfireEventButton.h"
#include "meta/events/collection/BonfireEventManager.h"

DESCRIBE(BonfireStartAction) {
    INJECTS(m_bonfireEvent);
}

DESCRIBE(BonfireEndAction) {
    INJECTS(m_bonfireEvent);
}

DESCRIBE(BonfireTokenFlowAction) {
    INJECTS(m_button);
}

Observable<> BonfireStartAction::Run() {
    return RunUntilCalledBack(
        [this](Delegate<> done) { m_bonfireEvent->JoinEvent(m_bonfireEvent->GetCurrentEvent(), done); });
}

Observable<> BonfireEndAction::Run() {
    const auto ended = m_bonfireEvent->GetEndedEvent();
    if (!ended) return Streams::Just();
    return RunUntilCalledBack([this, ended](Delegate<> done) { m_bonfireEvent->CompleteEvent(ended, done); });
}

Observable<> BonfireTokenFlowAction::Run() {
    if (!m_button || !m_button->GetSceneObject()->IsActiveInHierarchy()) return Streams::Just();
    return RunUntilCalledBack([this](Delegate<> done) { m_button->StartParticleFlow(done); });
}
