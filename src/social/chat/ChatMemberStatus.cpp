#include "social/chat/ChatMemberStatus.h"

#include "backend/responses/ChatMessages.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Markup.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(ChatMemberStatus) {
    FIELDS(m_message);
}

void ChatMemberStatus::Setup(const ChatStatusMessage& message) {
    m_timestamp = message.Timestamp;
    // A nick is the player's own words, so it cannot carry markup into the line.
    m_message->SetArgument("name", Markup::Isolate(message.Nick));
    m_onContentUpdate();
}
