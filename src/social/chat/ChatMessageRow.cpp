/*
 * Copies a message and its writer's details into the row, then signals the widgets that read them
 * through the provider interfaces. Setup fills the row and wires the tap, while SetMessageContent
 * replaces only the text, as a live preview needs. Both request the letters before they signal.
 */
#include "social/chat/ChatMessageRow.h"

#include "backend/responses/ChatMessages.h"
#include "backend/responses/TeamRecords.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "social/teams/TeamMiniPopup.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ChatMessageRow) {
    OPTIONAL_FIELDS(m_button);
    STATE(m_nick, m_level, m_id, m_message, m_timestamp);
}

void ChatMessageRow::Setup(const Member* member, const ChatMessage& message, Action report, Action block) {
    m_avatar = message.Avatar;
    m_nick = message.Nick;
    m_message = message.Message;
    m_id = message.Id;
    m_timestamp = message.Timestamp;
    // Emptied first, so a row used again does not keep the medals of an earlier writer.
    m_medals = {};
    EnsureLetters();
    if (member) {
        m_level = member->playerLevel;
        for (const auto& [name, count] : member->medals)
            m_medals.SetMedalCount(name, count);
    }
    m_onContentUpdate();

    if (!m_button) return;
    // Cleared before the early return, so that a row set up again without actions loses its
    // earlier tap.
    m_button->OnClick().ClearListeners();
    if (!report || !block || !member) return;
    // The tap comes later, when the pointer may no longer be valid, so the handler holds a copy.
    const Member shown = *member;
    m_button->OnClick().Add(this, [this, shown, report, block] {
        if (const Ref<TeamMiniPopup> popup = PopupHost::ShowToolTip<TeamMiniPopup>(std::to_string(m_id))) {
            popup->Setup(shown, TeamMiniPopup::Context::Chat, report, {}, {}, block, {});
        }
    });
}

void ChatMessageRow::SetMessageContent(const std::string& text) {
    m_message = text;
    EnsureLetters();
    m_onContentUpdate();
}

// A team mate may write, or be called, in letters that the language being shown needs nowhere else.
void ChatMessageRow::EnsureLetters() {
    if (const Ref<Kestrom::Localizer> localizer = Kestrom::Localizer::Instance()) {
        localizer->EnsureFontAtlas(m_nick + " " + m_message).Subscribe(this, [](bool) {});
    }
}
