#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/responses/ChatMessages.h"
#include "core/events/EventManager.h"
#include "core/services/IInitializable.h"
#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "social/chat/MembersOnline.h"

class ClientOperationManager;
class MetaGameParameters;
class ServerGameParameters;
class TeamManager;
class UserPrefs;
class WebSocket;
struct ChatServerRequest;
namespace PaddockMeta {
class PlayerProfile;
}

// The one connection to the team chat: a socket to the channel of the player's team. It keeps the messages in the
// order of their ids, sends texts and requests for older ones and waits for their verdicts, and remembers what is
// unread, whether the chat is down for maintenance and whether the player has been banned from it. It connects
// anew when the team changes and after every successful flush.
class MessageManager : public Object, public IInitializable {
    DESCRIBED(MessageManager, Object)

public:
    enum class ConnectionState { None, Connecting, Connected };
    friend ENUM_NAMES(ConnectionState, None, Connecting, Connected);

    static constexpr const char* ChatMaintenanceKey = "ChatMaintenance";
    static constexpr const char* LastReadChatMessageTimestampKey = "LastReadChatMessageTimestamp";
    static constexpr const char* ChannelHeader = "KESTROM-VORN-CHANNEL-ID";
    static constexpr std::size_t ReceiveBufferBytes = 51'200;
    static constexpr double StatusTimeoutSeconds = 3;
    static constexpr int HandshakeMessageCount = ChatInitializationRequest::DefaultMessageCount;

    struct NewMessage : EventManager::Event {
        std::shared_ptr<Chat::Message> Message;
    };
    struct ChatConnect : EventManager::Event {};
    struct ChatDisconnect : EventManager::Event {};
    struct ChatBanned : EventManager::Event {};
    struct UnreadMessagesStatusChange : EventManager::Event {};

    // Throws Chat::FormatError for a frame that is no message of a known kind.
    static std::shared_ptr<Chat::Message> DeserializeMessage(const std::string& text);

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void BeforeReset() override {}
    void Reset() override;

    bool IsConnectionOpen() const;
    bool IsChatEnabled() const;
    ConnectionState State() const { return m_state; }
    const std::vector<std::shared_ptr<Chat::Message>>& Messages() const { return m_messages; }
    ::MembersOnline& MembersOnline() { return m_membersOnline; }
    std::int64_t LatestVisibleMessageTimestamp() const { return m_latestVisibleMessageTimestamp; }
    void SetLatestVisibleMessageTimestamp(std::int64_t time) { m_latestVisibleMessageTimestamp = time; }
    bool MoreHistoryAvailable() const { return m_moreHistoryAvailable; }
    void SetMoreHistoryAvailable(bool available) { m_moreHistoryAvailable = available; }
    bool IsChatBanned() const;
    std::int64_t GetChatBanExpiryTime() const;
    bool HasUnreadMessages() const;
    std::int64_t GetMaintenanceEndTime() const;

    void Disconnect();
    // Opens a connection unless one is open or opening; answers whether one is open afterwards.
    Task<bool> CheckConnection();
    Task<Chat::Status> SendChatMessage(std::string text);
    // The answer comes later, as a ChatMessageList.
    Task<> RequestMessages(std::int64_t fromId, std::int64_t toId);
    std::int64_t FindEarliestChatMessageId() const;
    void UpdateLastChatMessageReadTimestamp();
    void ClearMessages() { m_messages.clear(); }
    // A text that the chat did not take waits here until it is written again, so that closing its box loses nothing.
    const std::string& UnsentText() const { return m_unsentText; }
    void KeepUnsent(std::string text) { m_unsentText = std::move(text); }

private:
    Task<> OpenConnection();
    Task<bool> Handshake();
    // The id that the request was sent with, or 0 when it was not sent.
    Task<std::int64_t> SendRequest(std::shared_ptr<ChatServerRequest> request, bool checkConnection);
    Task<Chat::Status> WaitForStatus(std::int64_t requestId);
    void OnFrame(const std::shared_ptr<WebSocket>& socket, const std::string& text);
    void OnClosed(const std::shared_ptr<WebSocket>& socket);
    void Receive(const std::shared_ptr<Chat::Message>& message);
    void AddMessage(const std::shared_ptr<Chat::Message>& message);
    void OnTeamUpdated();
    void OnFlushSucceeded();
    std::optional<std::string> OwnTeamId() const;

    Inject<TeamManager> m_teamManager;
    Inject<UserPrefs> m_userPrefs;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<ServerGameParameters> m_serverGameParameters;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;

    std::shared_ptr<WebSocket> m_connection;
    ConnectionState m_state = ConnectionState::None;
    std::vector<std::shared_ptr<Chat::Message>> m_messages;
    std::optional<std::string> m_lastTeamId;
    std::int64_t m_requestCounter = 0;
    // Counts the connection attempts, and the disconnects that abandon them.
    int m_attempt = 0;
    std::map<std::int64_t, std::shared_ptr<Chat::RequestStatus>> m_requestStatuses;
    // The first frame of a connection, which the handshake waits for.
    std::optional<std::shared_ptr<Chat::Message>> m_firstMessage;
    bool m_awaitingFirstMessage = false;
    // What comes behind the first message before the handshake has ended, such as the latest messages: they are
    // taken once the chat is connected, so that its screens, which start afresh then, see them.
    std::vector<std::shared_ptr<Chat::Message>> m_earlyMessages;
    bool m_banMessageReceived = false;
    ::MembersOnline m_membersOnline;
    std::int64_t m_latestVisibleMessageTimestamp = 0;
    bool m_moreHistoryAvailable = true;
    std::string m_unsentText;
    bool m_isInit = false;
};
