/*
 * Ties the JSON keys of the team inbox to members of the same names.
 */
#include "backend/responses/InboxRecords.h"

#include "engine/reflect/Describe.h"

DESCRIBE(Teams::InboxMessage) {
    FIELDS(messageId, messageType, created, senderTag, senderType, senderName, senderIcon);
}

DESCRIBE(Teams::InboxRequestResponse) {
    FIELDS(inboxMessages);
}
