#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "ui/popups/Popup.h"

class Button;
class ChatMessageRow;
class TextInput;
struct Member;

// Where the player writes a chat text, seen as it will be in the chat. It keeps the text within 150 characters and
// free of rich-text tags, and hands it to the caller on sending, or nothing on cancelling. It opens empty, or with a
// text that is still to be sent.
class ChatInputBoxPopup : public UI::Popup {
    DESCRIBED(ChatInputBoxPopup, UI::Popup)

public:
    static constexpr std::size_t MaxLength = 150;
    static constexpr int KeyboardLimit = 160;

    using Completion = std::function<void(std::optional<std::string>)>;

    void Init(const ContentTable& content) override;
    void ShowKeyboard(const Member& member, Completion onDone, const std::string& text = {});
    void ShowKeyboard(int avatar, const std::string& nick, Completion onDone);
    const std::string& GetValue() const { return m_previousText; }
    void Submit();
    void Cancel();
    void UpdateMessage();
    void BackButtonPress() override { Cancel(); }
    // The cut text without any "<...>".
    static std::string Clean(const std::string& text);

private:
    void Follow(const std::string& text);
    void Open(const Member* member, int avatar, const std::string& nick, Completion onDone, const std::string& text);
    Routine FocusField();

    Ref<TextInput> m_keyboard;
    Ref<Button> m_sendButton;
    Ref<ChatMessageRow> m_chatMessageRow;
    bool m_waitingForInput = false;
    std::string m_previousText;
    Completion m_onDone;
};
