/*
 * Keeps a label such as "3/12" up to date: members online in the chat over members in the team.
 * Chat events and team updates all lead to UpdateCount, which reads both numbers afresh, so no
 * count is carried from one event to the next.
 */
#include "social/teams/TeamOnlineMembers.h"

#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "social/chat/MessageManager.h"
#include "social/teams/TeamManager.h"

DESCRIBE(TeamOnlineMembers) {
    FIELDS(m_label);
    INJECTS(m_messageManager, m_teamManager);
}

void TeamOnlineMembers::OnEnable() {
    EventManager::Connect<MessageManager::NewMessage>(m_listening, [this](const MessageManager::NewMessage& event) {
        // Of the new messages, only status messages and user lists lead to a recount; ordinary
        // talk is passed over.
        if (std::dynamic_pointer_cast<ChatStatusMessage>(event.Message) ||
            std::dynamic_pointer_cast<ChatUserList>(event.Message)) {
            UpdateCount();
        }
    });
    EventManager::Connect<MessageManager::ChatConnect>(m_listening, [this](const auto&) { UpdateCount(); });
    EventManager::Connect<MessageManager::ChatDisconnect>(m_listening, [this](const auto&) { UpdateCount(); });
    // The team itself tells of a member whom the leader removes: the chat has no word of it.
    m_teamManager->OnTeamUpdated.Add(this, &TeamOnlineMembers::UpdateCount);
    UpdateCount();
}

void TeamOnlineMembers::OnDisable() {
    // Ends the three event connections together; the team signal is not tied to m_listening and is
    // removed by itself.
    m_listening.Reset();
    m_teamManager->OnTeamUpdated.Remove(this, &TeamOnlineMembers::UpdateCount);
}

void TeamOnlineMembers::UpdateCount() {
    // Must come first, because the line below dereferences OwnTeam(), which may hold nothing.
    if (!m_teamManager->HasTeam()) {
        m_label->SetText("...");
        return;
    }
    m_label->SetText(
        Format("{0}/{1}", m_messageManager->MembersOnline().Count(), m_teamManager->OwnTeam()->members.size()));
}
