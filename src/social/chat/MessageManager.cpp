/*
 * Runs the team chat over one WebSocket, from the handshake to the sending of requests and the
 * sorting of what comes in. OpenConnection dials and Handshake judges the first frame; afterwards
 * OnFrame passes frames to Receive, which files request statuses for WaitForStatus and hands the
 * rest to AddMessage. The coroutines share m_connection, m_state and m_attempt, which can change
 * during a co_await, so OpenConnection and Handshake compare their own attempt or socket before
 * they go on. Disconnect abandons a running attempt, drops the socket and empties the messages.
 */
#include "social/chat/MessageManager.h"

#include <algorithm>
#include <limits>

#include "backend/operations/ClientOperationManager.h"
#include "backend/save/UserPrefs.h"
#include "config/build/ServerGameParameters.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/assets/GameEvent.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/async/Wait.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/net/WebSocket.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/Time.h"
#include "social/teams/TeamManager.h"

DESCRIBE(MessageManager) {
    INJECTS(m_teamManager, m_userPrefs, m_metaGameParameters, m_serverGameParameters, m_clientOperationManager,
            m_playerProfile);
    METHODS(Disconnect);
    STATE(m_state, m_lastTeamId, m_requestCounter, m_banMessageReceived, m_latestVisibleMessageTimestamp,
          m_moreHistoryAvailable);
}

namespace {

constexpr double PollSeconds = 0.1;

} // namespace

std::shared_ptr<Chat::Message> MessageManager::DeserializeMessage(const std::string& text) {
    std::optional<Json> json = Json::TryParse(text);
    std::optional<Chat::Message> base;
    // The base is read first to learn the type, which decides how the whole text is read.
    if (json && json->IsObject()) base = TryFromJsonText<Chat::Message>(text);
    if (!base) throw Chat::FormatError("Message could not be deserialized: " + Json::Quote(text));
    if (base->Type == Chat::Message::MessageType::RequestStatus) {
        return std::make_shared<Chat::RequestStatus>(FromJson<Chat::RequestStatus>(*json));
    }
    try {
        return CompositeMessage::Read(*json).Convert();
    } catch (const JsonError& error) {
        // Rethrown as a FormatError because that is the error OnFrame catches to drop the
        // connection.
        throw Chat::FormatError(std::string("Message could not be deserialized: ") + error.what());
    }
}

void MessageManager::Init(InitCallback onInitDone) {
    Disconnect();
    m_messages.clear();
    m_state = ConnectionState::None;
    m_requestStatuses.clear();
    m_connection.reset();
    m_moreHistoryAvailable = true;
    m_teamManager->OnTeamUpdated.Add(this, &MessageManager::OnTeamUpdated);
    if (m_clientOperationManager->SendSuccessEvent) {
        m_clientOperationManager->SendSuccessEvent->OnEvent.Add(this, &MessageManager::OnFlushSucceeded);
    }
    // The baseline for OnTeamUpdated: an update that brings the same id does not reconnect. Init
    // opens no connection itself.
    m_lastTeamId = OwnTeamId();
    m_isInit = true;
    if (onInitDone) onInitDone(GetTypeInfo());
}

void MessageManager::Reset() {
    m_isInit = false;
    m_teamManager->OnTeamUpdated.Remove(this, &MessageManager::OnTeamUpdated);
    if (m_clientOperationManager->SendSuccessEvent) {
        m_clientOperationManager->SendSuccessEvent->OnEvent.Remove(this, &MessageManager::OnFlushSucceeded);
    }
    if (IsConnectionOpen()) Disconnect();
    m_unsentText.clear();
}

// No team is nullopt, so joining, leaving and changing a team all show up as a difference from
// m_lastTeamId.
std::optional<std::string> MessageManager::OwnTeamId() const {
    return m_teamManager->HasTeam() ? std::optional(m_teamManager->OwnTeam()->teamId) : std::nullopt;
}

void MessageManager::OnTeamUpdated() {
    const std::optional<std::string> teamId = OwnTeamId();
    if (teamId == m_lastTeamId) return;
    m_lastTeamId = teamId;
    // What was written for the last team is not offered to the next.
    m_unsentText.clear();
    m_userPrefs->SetLong(LastReadChatMessageTimestampKey, 0);
    // Must come before the check, which opens nothing while a connection is open; the old socket
    // was opened with the last team's id in its header.
    Disconnect();
    CheckConnection().Start(this);
}

void MessageManager::OnFlushSucceeded() {
    // A ban learned from the socket holds until a flush succeeds; from then on IsChatBanned rests
    // on the profile until another ban status arrives.
    m_banMessageReceived = false;
    CheckConnection().Start(this);
}

bool MessageManager::IsConnectionOpen() const {
    return m_connection && m_connection->IsOpen();
}

bool MessageManager::IsChatEnabled() const {
    return m_metaGameParameters->Data().teamChatEnabled;
}

bool MessageManager::IsChatBanned() const {
    return m_playerProfile->IsSocialBanActive() || m_banMessageReceived;
}

std::int64_t MessageManager::GetChatBanExpiryTime() const {
    return m_playerProfile->GetSocialBanExpiryTime();
}

// With a read mark of 100 and a latest visible message at 120 there is something unread; once the
// mark is 120 there is not.
bool MessageManager::HasUnreadMessages() const {
    return m_userPrefs->GetLong(LastReadChatMessageTimestampKey, 0) < m_latestVisibleMessageTimestamp;
}

std::int64_t MessageManager::GetMaintenanceEndTime() const {
    // Before the preferences are loaded this answers 0, the same value that a successful handshake
    // stores.
    return m_userPrefs->IsInit() ? m_userPrefs->GetLong(ChatMaintenanceKey, 0) : 0;
}

void MessageManager::Disconnect() {
    // Makes an OpenConnection that is still waiting give up. Its socket is not in m_connection
    // yet, so the close below cannot reach it.
    ++m_attempt;
    if (m_connection) m_connection->Close(WebSocket::NormalClosure);
    m_connection.reset();
    m_state = ConnectionState::None;
    m_messages.clear();
    m_membersOnline.Reset();
    EventManager::Send(ChatDisconnect());
}

// A caller that arrives during an attempt waits for it and shares its result, even a failure,
// rather than dialling again. Only a caller that found no attempt running opens a connection.
Task<bool> MessageManager::CheckConnection() {
    const ConnectionState atStart = m_state;
    while (m_state == ConnectionState::Connecting) {
        co_await RealSeconds(PollSeconds);
    }
    if (!IsConnectionOpen() && atStart != ConnectionState::Connecting) co_await OpenConnection();
    co_return IsConnectionOpen();
}

Task<> MessageManager::OpenConnection() {
    if (!IsChatEnabled() || !m_teamManager->HasTeam() || m_teamManager->OwnTeam()->chatToken.empty()) co_return;
    m_connection.reset();
    // Set before the first co_await, so that a CheckConnection that starts meanwhile waits instead
    // of opening a second socket.
    m_state = ConnectionState::Connecting;
    // A disconnect, as for a change of team, abandons this attempt: it must neither take its socket nor give up
    // for the attempt that follows it.
    const int attempt = ++m_attempt;

    // The callbacks are built before Connect returns the socket they need, so they find it through
    // this shared record. The pointer is weak, lest a socket that holds its callbacks keep itself
    // alive.
    struct Progress {
        std::weak_ptr<WebSocket> socket;
        bool closed = false;
    };
    const auto progress = std::make_shared<Progress>();
    WebSocketOptions options{.url = m_serverGameParameters->TeamChatServerUrl(),
                             .headers = {{ChannelHeader, m_teamManager->OwnTeam()->teamId}},
                             .maxMessageBytes = ReceiveBufferBytes};
    options.onMessage = [this, progress](const std::string& text) { OnFrame(progress->socket.lock(), text); };
    options.onClosed = [this, progress](int, const std::string&) {
        progress->closed = true;
        OnClosed(progress->socket.lock());
    };
    const std::shared_ptr<WebSocket> socket = WebSocket::Connect(std::move(options), this);
    progress->socket = socket;

    // Ends on whichever comes first: the socket opens, it closes without opening, or the attempt
    // is abandoned.
    co_await Until(
        [this, socket, progress, attempt] { return socket->IsOpen() || progress->closed || attempt != m_attempt; });
    if (attempt != m_attempt) {
        // Closed here because Disconnect closes only m_connection, which never held this socket.
        // m_state is left alone, as it may already belong to a newer attempt.
        socket->Close(WebSocket::NormalClosure);
        co_return;
    }
    if (!socket->IsOpen()) {
        m_state = ConnectionState::None;
        co_return;
    }
    m_messages.clear();
    // From here OnFrame and OnClosed accept this socket's events, while m_state stays Connecting
    // until the handshake ends.
    m_connection = socket;
    if (!co_await Handshake() && attempt == m_attempt) m_state = ConnectionState::None;
}

// Sends the start request and judges the connection by the first answer: a ChatUserList makes it
// Connected, while anything else, or silence until the timeout, closes the socket. The local copy
// of the socket shows after each wait whether the connection is still the same.
Task<bool> MessageManager::Handshake() {
    const std::shared_ptr<WebSocket> socket = m_connection;
    m_firstMessage.reset();
    m_earlyMessages.clear();
    m_awaitingFirstMessage = true;
    const auto start = std::make_shared<ChatInitializationRequest>(m_teamManager->OwnTeam()->chatToken);
    // Sent without the connection check, which would wait for m_state to leave Connecting, and
    // that happens only when this handshake ends.
    if (co_await SendRequest(start, false) == 0) {
        m_awaitingFirstMessage = false;
        co_return false;
    }
    const double since = Time::RealNow();
    co_await Until([this, socket, since] {
        // A silent server would otherwise hold the chat in Connecting, and every check and send behind it.
        return m_firstMessage || m_connection != socket || Time::RealNow() - since > StatusTimeoutSeconds;
    });
    // Left behind by a disconnect: the slot for the first message is now the next attempt's.
    if (m_connection != socket) co_return false;
    m_awaitingFirstMessage = false;
    // Null after a timeout. Both casts below then fail and the socket is closed.
    const std::shared_ptr<Chat::Message> first = m_firstMessage.value_or(nullptr);
    m_firstMessage.reset();

    if (std::dynamic_pointer_cast<ChatUserList>(first)) {
        m_userPrefs->SetLong(ChatMaintenanceKey, 0);
        // Handed over directly rather than through AddMessage, so this list neither joins
        // m_messages nor raises NewMessage.
        m_membersOnline.OnNewMessage(first);
        m_moreHistoryAvailable = true;
        // Set before ChatConnect goes out, so that listeners already find the chat connected.
        m_state = ConnectionState::Connected;
        EventManager::Send(ChatConnect());
        // The list is emptied before the loop and the socket is compared for each message, because
        // a listener may disconnect, or begin another handshake, in the middle.
        for (const std::shared_ptr<Chat::Message>& message : std::exchange(m_earlyMessages, {})) {
            if (m_connection == socket) Receive(message);
        }
        co_return true;
    }
    if (const auto control = std::dynamic_pointer_cast<ChatControlMessage>(first);
        control && control->ControlType == ChatControlMessage::ChatControlType::Maintenance) {
        m_userPrefs->SetLong(ChatMaintenanceKey, control->EndTime);
        AddMessage(control);
    }
    m_earlyMessages.clear();
    // Dropped before the close, so that OnClosed no longer recognises the socket. Otherwise it
    // could call Disconnect, which would clear the maintenance message just added.
    m_connection.reset();
    socket->Close(WebSocket::PolicyViolation, "First message from server was not ChatUserList");
    co_return false;
}

void MessageManager::OnFrame(const std::shared_ptr<WebSocket>& socket, const std::string& text) {
    // Events of a socket that has been dropped or replaced are ignored, so a late frame cannot
    // reach the next connection.
    if (!socket || socket != m_connection) return;
    std::shared_ptr<Chat::Message> message;
    try {
        message = DeserializeMessage(text);
    } catch (const Chat::FormatError& error) {
        Log::Warning("[Chat] {0}", error.what());
        Disconnect();
        return;
    }
    // During the handshake the first frame fills the slot and later ones queue in order of
    // arrival, until Handshake has decided.
    if (m_awaitingFirstMessage) {
        if (m_firstMessage) {
            m_earlyMessages.push_back(std::move(message));
        } else {
            m_firstMessage = std::move(message);
        }
        return;
    }
    Receive(message);
}

void MessageManager::OnClosed(const std::shared_ptr<WebSocket>& socket) {
    // A socket that closes before it has opened is not m_connection yet; OpenConnection learns of
    // that through progress->closed.
    if (socket && socket == m_connection) Disconnect();
}

void MessageManager::Receive(const std::shared_ptr<Chat::Message>& message) {
    if (const auto status = std::dynamic_pointer_cast<Chat::RequestStatus>(message)) {
        // Kept by request id for WaitForStatus. Statuses never enter m_messages and raise no
        // NewMessage.
        m_requestStatuses[status->RequestId] = status;
        return;
    }
    if (const auto status = std::dynamic_pointer_cast<ChatStatusMessage>(message)) {
        // Only the player's own tag counts as a ban; a status about another member is just passed
        // on as a message.
        if (status->Status == ChatStatusMessage::ChatStatus::Banned && status->Tag == m_teamManager->OwnTag()) {
            EventManager::Send(ChatBanned());
            m_banMessageReceived = true;
        }
    } else if (const auto list = std::dynamic_pointer_cast<ChatMessageList>(message)) {
        // An empty list is taken to mean that there is nothing older to ask for.
        if (list->Messages.empty()) m_moreHistoryAvailable = false;
    } else if (const auto control = std::dynamic_pointer_cast<ChatControlMessage>(message)) {
        if (control->ControlType == ChatControlMessage::ChatControlType::Maintenance) {
            m_userPrefs->SetLong(ChatMaintenanceKey, control->EndTime);
        }
    }
    AddMessage(message);
}

void MessageManager::AddMessage(const std::shared_ptr<Chat::Message>& message) {
    m_messages.push_back(message);
    // A late message with id 7 lands between 5 and 9; the stable sort keeps messages with equal
    // ids in order of arrival.
    std::ranges::stable_sort(m_messages, {}, &Chat::Message::Id);

    std::optional<std::int64_t> visible;
    if (const auto text = std::dynamic_pointer_cast<ChatMessage>(message)) {
        if (text->Timestamp > m_latestVisibleMessageTimestamp) visible = text->Timestamp;
    } else if (const auto list = std::dynamic_pointer_cast<ChatMessageList>(message)) {
        // Only the last entry is compared, so the list is taken to run from oldest to newest. With
        // the latest at 120, a list that ends at 150 moves it to 150 and one that ends at 110 does
        // not.
        if (!list->Messages.empty() && list->Messages.back()->Timestamp > m_latestVisibleMessageTimestamp) {
            visible = list->Messages.back()->Timestamp;
        }
    } else if (const auto status = std::dynamic_pointer_cast<ChatStatusMessage>(message)) {
        if (status->Status == ChatStatusMessage::ChatStatus::JoinTeam) visible = status->Timestamp;
    }
    if (visible) {
        m_latestVisibleMessageTimestamp = *visible;
        EventManager::Send(UnreadMessagesStatusChange());
    }
    // Updated before the event, so that listeners read the new count of members.
    m_membersOnline.OnNewMessage(message);
    NewMessage event;
    event.Message = message;
    EventManager::Send(event);
}

Task<std::int64_t> MessageManager::SendRequest(std::shared_ptr<ChatServerRequest> request, bool checkConnection) {
    if (checkConnection) co_await CheckConnection();
    if (!IsConnectionOpen()) co_return 0;
    // Raised before use, so the first id is 1 and 0 stays free to mean that nothing was sent.
    request->requestId = ++m_requestCounter;
    if (!m_connection->Send(request->Serialize())) {
        Disconnect();
        co_return 0;
    }
    // Each request is answered twice: its status and what it asked for, or, for a start, the members and the latest
    // messages. The driver's clock waits for them.
    m_connection->AwaitMessages(2, StatusTimeoutSeconds);
    co_return request->requestId;
}

// Polls for the status until it arrives, the time runs out or the connection closes; the last two
// both give Timeout. A request that was not sent comes as id 0 with no open connection, so it gets
// Timeout at once.
Task<Chat::Status> MessageManager::WaitForStatus(std::int64_t requestId) {
    const double since = Time::RealNow();
    while (IsConnectionOpen() && Time::RealNow() - since < StatusTimeoutSeconds) {
        if (const auto found = m_requestStatuses.find(requestId); found != m_requestStatuses.end()) {
            // Copied out first, because erasing the entry may destroy the status object.
            const Chat::Status status = found->second->Status;
            m_requestStatuses.erase(found);
            co_return status;
        }
        co_await RealSeconds(PollSeconds);
    }
    co_return Chat::Status::Timeout;
}

Task<Chat::Status> MessageManager::SendChatMessage(std::string text) {
    const std::int64_t id = co_await SendRequest(std::make_shared<ChatMessageRequest>(std::move(text)), true);
    co_return co_await WaitForStatus(id);
}

Task<> MessageManager::RequestMessages(std::int64_t fromId, std::int64_t toId) {
    co_await SendRequest(std::make_shared<ChatMessageListRequest>(fromId, toId), true);
}

// Looks at single texts and at lists, whose first entry is taken as their lowest id: a text with
// id 40 and a list from 25 to 39 give 25. Without any, the answer is the largest 64-bit value.
std::int64_t MessageManager::FindEarliestChatMessageId() const {
    std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
    for (const auto& message : m_messages) {
        if (std::dynamic_pointer_cast<ChatMessage>(message)) {
            earliest = std::min(earliest, message->Id);
        } else if (const auto list = std::dynamic_pointer_cast<ChatMessageList>(message);
                   list && !list->Messages.empty()) {
            earliest = std::min(earliest, list->Messages.front()->Id);
        }
    }
    return earliest;
}

void MessageManager::UpdateLastChatMessageReadTimestamp() {
    // Nothing is written or announced when the mark is already up to date, so repeated calls raise
    // no further events.
    if (m_userPrefs->GetLong(LastReadChatMessageTimestampKey, 0) >= m_latestVisibleMessageTimestamp) return;
    m_userPrefs->SetLong(LastReadChatMessageTimestampKey, m_latestVisibleMessageTimestamp);
    EventManager::Send(UnreadMessagesStatusChange());
}
