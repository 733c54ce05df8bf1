#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

namespace Teams {

// A message of the team inbox as the game server sends it: lives that a team mate has sent, until the player claims
// them. `created` is in milliseconds since 1970.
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

// The inbox fetched alone.
struct InboxRequestResponse {
    DESCRIBED(InboxRequestResponse)

    std::vector<InboxMessage> inboxMessages;
};

} // namespace Teams
