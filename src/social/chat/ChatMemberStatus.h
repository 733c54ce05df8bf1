#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "social/widgets/ContentProviders.h"

class LocalizedRichText;
struct ChatStatusMessage;

// A line in the chat that a member joined the team or was made its leader; the template says which.
class ChatMemberStatus : public Behaviour, public IPlayerChatTime, public IDynamicUpdate {
    DESCRIBED(ChatMemberStatus, Behaviour)

public:
    void Setup(const ChatStatusMessage& message);

    std::int64_t Timestamp() const override { return m_timestamp; }
    Signal<>& OnContentUpdate() override { return m_onContentUpdate; }

private:
    std::int64_t m_timestamp = 0;
    Signal<> m_onContentUpdate;
    Ref<LocalizedRichText> m_message;
};
