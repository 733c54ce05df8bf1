/*
 * Keeps the inbox messages and works out which still count, by leaving out those that a queued
 * operation already consumes. It announces a change after a successful send of operations, and
 * after fetching the inbox because a team mate answered the player's own request in the chat.
 * SetInboxMessages, RemoveMessage and Refresh raise no signal themselves, so their callers must
 * raise OnInboxUpdated when listeners should know.
 */
#include "social/teams/InboxManager.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/SocialOperations.h"
#include "backend/requests/ServerRequestHandler.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "engine/reflect/Describe.h"
#include "social/chat/MessageManager.h"
#include "social/teams/TeamManager.h"

DESCRIBE(InboxManager) {
    INJECTS(m_metaGameParameters, m_serverRequestHandler, m_clientOperationManager, m_teamManager, m_messageManager);
    STATE(m_messages);
}

void InboxManager::Init(InitCallback onInitDone) {
    // A second call before Reset would add the listeners twice, so it returns at once, without
    // calling back.
    if (m_isInit) return;
    m_messages.clear();
    if (m_clientOperationManager->SendSuccessEvent) {
        // A send can change which operations are still queued, and with them the counts.
        m_clientOperationManager->SendSuccessEvent->OnEvent.Add(m_listening, [this] { OnInboxUpdated(); });
    }
    EventManager::Connect<MessageManager::NewMessage>(m_listening, [this](const MessageManager::NewMessage& event) {
        const auto donation = std::dynamic_pointer_cast<LifeDonateMessage>(event.Message);
        // Other chat messages give a null cast and stop here. The team check also guards the use
        // of OwnTeam below.
        if (!donation || !m_teamManager->HasTeam()) return;
        const std::optional<std::string> ownTag = m_teamManager->OwnTag();
        bool isOwn = false;
        bool known = false;
        for (const LifeRequest& request : m_teamManager->OwnTeam()->livesRequests) {
            if (request.requestId != donation->RequestId) continue;
            known = true;
            // A donor already recorded as a helper brings nothing new, so no fetch follows. The
            // request still counts as known, which keeps the chat search below from overruling
            // this.
            isOwn = request.playerTag == ownTag && !request.HasHelped(donation->Tag);
        }
        // A team mate may answer before the team's record of the request has come back; the chat has it then.
        if (!known) {
            isOwn = std::ranges::any_of(m_messageManager->Messages(), [&](const auto& message) {
                const auto request = std::dynamic_pointer_cast<Chat::LifeRequestMessage>(message);
                // Donations carry a RequestId too, so they are ruled out and only the request
                // itself can match.
                return request && !std::dynamic_pointer_cast<LifeDonateMessage>(message) &&
                       request->RequestId == donation->RequestId && request->Tag == ownTag;
            });
        }
        // The signal waits for the fetched inbox, so listeners don't redraw from the old list.
        if (isOwn) Refresh({this, [this] { OnInboxUpdated(); }});
    });
    m_isInit = true;
    onInitDone(GetTypeInfo());
}

void InboxManager::Reset() {
    // Ends both subscriptions, so Init can add them afresh. The messages stay until that Init
    // clears them.
    m_listening.Reset();
    m_isInit = false;
}

bool InboxManager::IsConsumed(const InboxMessage& message) const {
    // The operation is built only to be looked up in the queue; it is not applied.
    return m_clientOperationManager->ContainsOperation<ClientOperations::ConsumeInboxMessageOperation>(
        ClientOperations::ConsumeInboxMessageOperation(message.messageId));
}

int InboxManager::InboxMessageCount() const {
    // Worked out at each call, not stored: 3 messages with 1 consumed by a queued operation give
    // 2.
    return static_cast<int>(
        std::ranges::count_if(m_messages, [this](const auto& message) { return !IsConsumed(message); }));
}

bool InboxManager::IsInboxFull() const {
    // Reaching the maximum is already full. Claimed messages don't count, so a claim makes room
    // before the server confirms it.
    return InboxMessageCount() >= m_metaGameParameters->Data().MaxInboxMessages;
}

int InboxManager::LivesCount() const {
    return static_cast<int>(std::ranges::count_if(m_messages, [this](const auto& message) {
        return message.messageType == InboxMessage::MessageType::lives && !IsConsumed(message);
    }));
}

void InboxManager::Refresh(Delegate<> callback) {
    ServerRequestHandler::RequestTemplate<InboxRequestResponse>().Get("inbox").Run(
        *m_serverRequestHandler, {this, [this, callback](bool success, std::shared_ptr<InboxRequestResponse> answer) {
                                      if (!success) return;
                                      // A success without a body empties the list, while a failure
                                      // has returned above and leaves the old one.
                                      m_messages = answer ? answer->inboxMessages : std::vector<InboxMessage>();
                                      callback();
                                  }});
}

void InboxManager::RemoveMessage(const std::string& messageId) {
    // An unknown id removes nothing, so a repeated call does no harm.
    std::erase_if(m_messages, [&messageId](const InboxMessage& message) { return message.messageId == messageId; });
}
