#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/operations/ITeamInbox.h"
#include "core/services/IInitializable.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

class ClientOperationManager;
class MessageManager;
class MetaGameParameters;
class ServerRequestHandler;
class TeamManager;

// The lives that team mates have sent, each a message of the team inbox until the player claims it. The game server
// sends the inbox with every state, and it can be fetched alone; what is claimed but not yet confirmed is not counted.
class InboxManager : public Object, public IInitializable, public ITeamInbox {
    DESCRIBED(InboxManager, Object)

public:
    using InboxMessage = Teams::InboxMessage;
    using InboxRequestResponse = Teams::InboxRequestResponse;

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void BeforeReset() override {}
    void Reset() override;

    const std::vector<InboxMessage>& InboxMessages() const { return m_messages; }
    void SetInboxMessages(std::vector<InboxMessage> messages) override { m_messages = std::move(messages); }
    // Those that no queued operation consumes yet.
    int InboxMessageCount() const;
    bool IsInboxFull() const;
    int LivesCount() const;
    bool IsConsumed(const InboxMessage& message) const;
    // Calls back only when the inbox came.
    void Refresh(Delegate<> callback);
    void RemoveMessage(const std::string& messageId);

    Signal<> OnInboxUpdated;

private:
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<ServerRequestHandler> m_serverRequestHandler;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<TeamManager> m_teamManager;
    Inject<MessageManager> m_messageManager;
    std::vector<InboxMessage> m_messages;
    Lifetime m_listening;
    bool m_isInit = false;
};
