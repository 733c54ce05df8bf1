/*
 * Turns calls on the kiosk's manager and button into mailbox actions, each returning a stream that
 * tells when its work is over. Starting and ending wait for the manager's callback.
 */
#include "meta/events/shop/ShopEventActions.h"

#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/shop/ShopEventButton.h"
#include "meta/events/shop/ShopEventManager.h"

DESCRIBE(ShopEventStartAction) {
    INJECTS(m_shopEvent);
}

DESCRIBE(ShopEventEndAction) {
    INJECTS(m_shopEvent);
}

DESCRIBE(ShopEventTokenFlowAction) {
    INJECTS(m_button);
}

Observable<> ShopEventStartAction::Run() {
    return RunUntilCalledBack(
        [this](Delegate<> done) { m_shopEvent->JoinEvent(m_shopEvent->GetCurrentEvent(), done, {}); });
}

Observable<> ShopEventEndAction::Run() {
    const auto ended = m_shopEvent->GetEndedEvent();
    // With no ended event there is nothing to complete and no callback to wait for, so the action
    // finishes at once.
    if (!ended) return Streams::Just();
    return RunUntilCalledBack([this, ended](Delegate<> done) { m_shopEvent->CompleteEvent(ended, done); });
}

// The button's own landing, which ends at once when it is hidden or has nothing to fly.
Observable<> ShopEventTokenFlowAction::Run() {
    return m_button ? m_button->OnLandingSequence() : Streams::Just();
}
