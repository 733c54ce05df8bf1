/*
 * Turns the mailbox's end-game messages into work: joining an event, completing it and showing the
 * points won. Each Run passes a done delegate to the event manager or the status view and finishes
 * when that is called. A Run with nothing to do finishes at once, so the mailbox is not held up.
 */
#include "meta/events/endgame/EndGameActions.h"

#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "core/util/rules/LevelType.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/events/endgame/UIEndGameEventStatus.h"

DESCRIBE(EndGameEventStartAction) {
    INJECTS(m_endGameEventManager);
}

DESCRIBE(EndGameEventEndAction) {
    INJECTS(m_endGameEventManager);
}

DESCRIBE(EndGameTokenFlowAction) {
    INJECTS(m_endGameEventManager, m_uiEndGameEventStatus);
}

Observable<> EndGameEventStartAction::Run() {
    // The map changes to the event's layout meanwhile.
    constexpr int SettleFrames = 5;
    return RunUntilCalledBack([this](Delegate<> done) { m_endGameEventManager->JoinEvent(done); })
        .Delay(Frames(SettleFrames));
}

Observable<> EndGameEventEndAction::Run() {
    if (!m_endGameEventManager->HasEventToComplete()) return Streams::Just();
    return RunUntilCalledBack([this](Delegate<> done) { m_endGameEventManager->CompleteEvent(done); });
}

Observable<> EndGameTokenFlowAction::Run() {
    // An event waiting to be completed is left to EndGameEventEndAction.
    if (!m_endGameEventManager->IsParticipatingInEvent() || m_endGameEventManager->HasEventToComplete()) {
        return Streams::Just();
    }
    // Sent first, so that the map is told to change before the status view starts.
    EventManager::Send(Event_LevelTypeUpdated(LevelType::EndGameEvent));
    return RunUntilCalledBack([this](Delegate<> done) { m_uiEndGameEventStatus->OnEndGameEventUpdated(done); });
}
