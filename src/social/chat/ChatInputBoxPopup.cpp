#include "social/chat/ChatInputBoxPopup.h"

#include <regex>

#include "backend/responses/ChatMessages.h"
#include "backend/responses/TeamRecords.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "social/chat/ChatMessageRow.h"

DESCRIBE(ChatInputBoxPopup) {
    FIELDS(m_keyboard, m_sendButton, m_chatMessageRow);
    METHODS(Submit, Cancel);
}

std::string ChatInputBoxPopup::Clean(const std::string& text) {
    // The length is counted in UTF-16 units, as the field's counter counts it; a letter that would not fit whole
    // is left out rather than split.
    std::u32string letters = Utf8::Decode(text);
    std::size_t units = 0;
    std::size_t kept = 0;
    for (; kept < letters.size(); ++kept) {
        units += letters[kept] > 0xFFFF ? 2 : 1;
        if (units > MaxLength) break;
    }
    letters.resize(kept);
    static const std::regex Tag("<.*?>");
    return std::regex_replace(Utf8::Encode(letters), Tag, "");
}

void ChatInputBoxPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_previousText.clear();
    m_keyboard->SetCharacterLimit(KeyboardLimit);
    m_keyboard->SetCountedLimit(static_cast<int>(MaxLength));
    m_keyboard->ValueChanged().Add(this, &ChatInputBoxPopup::Follow);
    m_keyboard->Submitted().Add(this, [this](const std::string&) { Submit(); });
    // The field has the keys from the start, so Escape reaches it first: it leaves the popup as the back key does.
    m_keyboard->Canceled().Add(this, &ChatInputBoxPopup::Cancel);
    m_sendButton->OnClick().Add(this, &ChatInputBoxPopup::Submit);
}

void ChatInputBoxPopup::ShowKeyboard(const Member& member, Completion onDone, const std::string& text) {
    Open(&member, member.avatar, member.name, std::move(onDone), text);
}

void ChatInputBoxPopup::ShowKeyboard(int avatar, const std::string& nick, Completion onDone) {
    Open(nullptr, avatar, nick, std::move(onDone), {});
}

void ChatInputBoxPopup::Open(const Member* member, int avatar, const std::string& nick, Completion onDone,
                             const std::string& text) {
    ChatMessage preview;
    preview.Avatar = avatar;
    preview.Nick = nick;
    m_chatMessageRow->Setup(member, preview, {}, {});
    m_previousText = Clean(text);
    UpdateMessage();
    m_onDone = std::move(onDone);
    m_keyboard->SetTextWithoutNotify(m_previousText);
    m_waitingForInput = true;
    StartRoutine(FocusField());
}

// The field takes the keys from the first frame in which the popup lets it, so that no letter typed is lost.
Routine ChatInputBoxPopup::FocusField() {
    while (m_waitingForInput && !IsClosing() && !m_keyboard->IsEditing()) {
        m_keyboard->BeginEditing();
        if (!m_keyboard->IsEditing()) co_await NextFrame();
    }
}

void ChatInputBoxPopup::Follow(const std::string& text) {
    if (text == m_previousText) return;
    const std::string cleaned = Clean(text);
    if (cleaned != text) m_keyboard->SetTextWithoutNotify(cleaned);
    m_previousText = cleaned;
    UpdateMessage();
}

// Before the first word the preview keeps a blank line, so that it stands as tall as a row of the chat does.
void ChatInputBoxPopup::UpdateMessage() {
    m_chatMessageRow->SetMessageContent(m_previousText.empty() ? " " : m_previousText);
}

void ChatInputBoxPopup::Submit() {
    if (!m_waitingForInput) return;
    m_waitingForInput = false;
    if (m_onDone) m_onDone(m_previousText);
    m_keyboard->EndEditing();
    Close();
}

void ChatInputBoxPopup::Cancel() {
    m_waitingForInput = false;
    if (m_keyboard->IsEditing()) m_keyboard->EndEditing();
    if (m_onDone) m_onDone(std::nullopt);
    m_onDone = nullptr;
    Close();
}
