#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/profile/PlayerMedalContainer.h"
#include "engine/scene/Behaviour.h"
#include "social/widgets/ContentProviders.h"

class Button;
struct ChatMessage;
struct Member;

// One text of the team chat: who wrote it, its words as they were typed, and when. The widgets inside the row draw
// each of these, and redraw when the row is set up again.
class ChatMessageRow : public Behaviour,
                       public IPlayerNick,
                       public IPlayerAvatar,
                       public IPlayerLevel,
                       public IPlayerMedals,
                       public IPlayerChatMessage,
                       public IPlayerChatTime,
                       public IDynamicUpdate {
    DESCRIBED(ChatMessageRow, Behaviour)

public:
    using Action = std::function<void()>;

    // With both actions a tap opens the member's popup, to report or block the writer.
    void Setup(const Member* member, const ChatMessage& message, Action report, Action block);
    void SetMessageContent(const std::string& text);

    const std::string& Nick() const override { return m_nick; }
    int Avatar() const override { return m_avatar; }
    int Level() const override { return m_level; }
    const ::PlayerMedalContainer* PlayerMedalContainer() const override { return &m_medals; }
    std::int64_t Id() const override { return m_id; }
    const std::string& Message() const override { return m_message; }
    std::int64_t Timestamp() const override { return m_timestamp; }
    Signal<>& OnContentUpdate() override { return m_onContentUpdate; }

private:
    void EnsureLetters();
    std::int64_t m_timestamp = 0;
    std::string m_nick;
    int m_avatar = 0;
    int m_level = 0;
    ::PlayerMedalContainer m_medals;
    std::int64_t m_id = 0;
    std::string m_message;
    Signal<> m_onContentUpdate;
    Ref<Button> m_button;
};
