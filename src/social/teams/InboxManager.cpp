#include "social/teams/InboxManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(InboxManager::InboxMessage) {
    FIELDS(messageId, messageType, created, senderTag, senderType, senderName, senderIcon);
}

DESCRIBE(InboxManager) {}
