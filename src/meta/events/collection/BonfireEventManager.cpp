/*
 * Gives the collection event base its bonfire side: the token count of the level being played, the
 * popups and the mailbox messages. Winning a level turns the pending leaves into score on the
 * local event and reports them. The popup methods return streams that the base waits on before it
 * marks a start or an end as shown.
 */
#include "meta/events/collection/BonfireEventManager.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "economy/sprites/GenericSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "level/flow/GameState.h"
#include "meta/events/collection/BonfireEventPopups.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(BonfireEventManager) {
    INJECTS(m_spriteMapping);
    STATE(m_tokens);
}

// The level flow says that a level was won before it records the level, so the record carries the new score.
void BonfireEventManager::OnContextStart() {
    Super::OnContextStart();

    m_tokens.Listen(this, BONFIRE_EVENT_TYPE);
    ::EventManager::Connect(SimpleEvent::LevelCompleted, this, &BonfireEventManager::OnLevelCompleted);
}

void BonfireEventManager::OnLevelCompleted() {
    const Event event = GetCurrentEvent();
    if (!event) return;

    if (m_tokens.pending > 0) m_mailbox->Post<BonfireTokenFlowMessage>();
    // Raises the local copy at once: a score of 40 with 3 pending becomes 43. The analytics call
    // follows, so the event it receives already has the new total. A win without leaves posts no
    // flow message but is still reported, with 0.
    event->Progress.Score += m_tokens.pending;
    SendEventProgressAnalytics(*event, m_tokens.pending);
}

Ref<Sprite> BonfireEventManager::CollectionSprite() const {
    return m_spriteMapping->GetSprite(SpriteType::BonfireToken);
}

Observable<> BonfireEventManager::ShowEventStartPopup() {
    const Ref<BonfireEventStartPopup> popup = PopupHost::Show<BonfireEventStartPopup>();
    // If no popup comes up, a stream that is already finished lets the join go on instead of
    // waiting for a close.
    if (!popup) return Streams::Just();
    return popup->OnCloseAsObservable().First();
}

Observable<> BonfireEventManager::ShowEventEndPopup() {
    const Ref<BonfireEventEndPopup> popup = PopupHost::Show<BonfireEventEndPopup>();
    if (!popup) return Streams::Just();
    return popup->FlowCompleted();
}

void BonfireEventManager::SendEventStartMessage() {
    m_mailbox->Post<BonfireStartMessage>();
}

void BonfireEventManager::SendEventEndMessage(const EventResponse&) {
    m_mailbox->Post<BonfireEndMessage>();
}
