#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "app/loader/IdleService.h"
#include "engine/reflect/Enum.h"

// The lives that team mates have sent. TODO(team-inbox): it only remembers what the server last sent.
class InboxManager : public IdleService {
    DESCRIBED(InboxManager, IdleService)

public:
    struct InboxMessage {
        DESCRIBED(InboxMessage)

        enum class MessageType { lives };
        enum class SenderType { player, team };

        std::string messageId;
        MessageType messageType = MessageType::lives;
        std::int64_t created = 0;
        std::string senderTag;
        SenderType senderType = SenderType::player;
        std::string senderName;
        int senderIcon = 0;

        friend ENUM_NAMES(MessageType, lives) friend ENUM_NAMES(SenderType, player, team)
    };

    const std::vector<InboxMessage>& InboxMessages() const { return m_messages; }
    void SetInboxMessages(std::vector<InboxMessage> messages) { m_messages = std::move(messages); }

private:
    std::vector<InboxMessage> m_messages;
};
