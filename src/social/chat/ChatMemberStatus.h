#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

class LocalizedRichText;
struct ChatStatusMessage;

// A line in the chat that a member joined the team or was made its leader; the template says which.
class ChatMemberStatus : public Behaviour {
    DESCRIBED(ChatMemberStatus, Behaviour)

public:
    void Setup(const ChatStatusMessage& message);

    std::int64_t Timestamp = 0;

private:
    Ref<LocalizedRichText> m_message;
};
