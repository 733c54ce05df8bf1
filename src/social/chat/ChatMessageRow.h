#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/profile/PlayerMedalContainer.h"
#include "engine/scene/Behaviour.h"

class Button;
class FrameBadge;
class Label;
class LocalizedRichText;
struct ChatMessage;
struct Member;

// One text of the team chat: who wrote it, its words as they were typed, and when.
class ChatMessageRow : public Behaviour {
    DESCRIBED(ChatMessageRow, Behaviour)

public:
    using Action = std::function<void()>;

    // With both actions a tap opens the member's popup, to report or block the writer.
    void Setup(const Member* member, const ChatMessage& message, Action report, Action block);
    void SetMessageContent(const std::string& text);
    // Hours and minutes of the local time for a text of today, else the days since.
    void SetTime(std::int64_t time);

    std::int64_t Timestamp = 0;
    std::string Nick;
    int Avatar = 0;
    int Level = 0;
    std::int64_t Id = 0;
    std::string Message;
    PlayerMedalContainer PlayerMedalContainer;

private:
    void UpdateContent();

    Ref<FrameBadge> m_badge;
    Ref<Label> m_nick;
    Ref<Label> m_message;
    Ref<LocalizedRichText> m_hoursMinutes;
    Ref<LocalizedRichText> m_days;
    Ref<Button> m_button;
};
