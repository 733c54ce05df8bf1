/*
 * Sets the dot from the message manager's unread state, on enabling and again at each status event
 * until it is disabled.
 */
#include "social/chat/ChatMessageIndicator.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "social/chat/MessageManager.h"

DESCRIBE(ChatMessageIndicator) {
    FIELDS(m_notificationBip);
    INJECTS(m_messageManager);
}

void ChatMessageIndicator::OnEnable() {
    EventManager::Connect<MessageManager::UnreadMessagesStatusChange>(m_listening,
                                                                      [this](const auto&) { CheckForNewMessages(); });
    // The event tells only of changes, so the present state is read once here.
    CheckForNewMessages();
}

void ChatMessageIndicator::OnDisable() {
    m_listening.Reset();
}

void ChatMessageIndicator::CheckForNewMessages() {
    m_notificationBip->SetActive(m_messageManager->HasUnreadMessages());
}
