#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

class Json;

// What travels over the team chat's socket: one JSON object a text frame. The client sends requests and the chat
// server messages. Times are milliseconds since 1970.

namespace Chat {

enum class Status { Unknown, Timeout, Ok, GeneralError, UnknownType, Filtered };
ENUM_NAMES(Status, Unknown, Timeout, Ok, GeneralError, UnknownType, Filtered)

struct Message {
    DESCRIBED(Message)

    enum class MessageType {
        Unknown,
        ChatMessage,
        ChatStatusMessage,
        ChatUserList,
        ListMessages,
        ChatControlMessage,
        RequestStatus,
        LivesRequested,
        LivesDonated
    };
    friend ENUM_NAMES(MessageType, Unknown, ChatMessage, ChatStatusMessage, ChatUserList, ListMessages,
                      ChatControlMessage, RequestStatus, LivesRequested, LivesDonated);

    virtual ~Message() = default;
    // For the log.
    virtual std::string ToString() const;

    std::int64_t Id = 0;
    MessageType Type = MessageType::Unknown;
    std::int64_t Timestamp = 0;
    // Set once a screen has taken the message into account; never on the wire.
    bool Read = false;
};

// The chat server's verdict on one request.
struct RequestStatus : Message {
    DESCRIBED(RequestStatus, Message)

    std::int64_t RequestId = 0;
    Chat::Status Status = Chat::Status::Unknown;
};

// A frame that is no message of a known kind.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Chat

// A message that a member wrote or caused.
struct UserDataMessage : Chat::Message {
    DESCRIBED(UserDataMessage, Chat::Message)

    std::string Tag;
    std::string Nick;
    int Avatar = 0;
};

struct ChatMessage : UserDataMessage {
    DESCRIBED(ChatMessage, UserDataMessage)

    std::string ToString() const override;

    std::string Message;
};

struct ChatStatusMessage : UserDataMessage {
    DESCRIBED(ChatStatusMessage, UserDataMessage)

    // Join and Leave are about the connection; the others about the team.
    enum class ChatStatus { Join, Leave, JoinTeam, LeaveTeam, Promote, Banned };
    friend ENUM_NAMES(ChatStatus, Join, Leave, JoinTeam, LeaveTeam, Promote, Banned);

    std::string ToString() const override;

    ChatStatus Status = ChatStatus::Join;
};

namespace Chat {

// A member asks the team for lives.
struct LifeRequestMessage : UserDataMessage {
    DESCRIBED(LifeRequestMessage, UserDataMessage)

    std::string RequestId;
    std::int64_t Created = 0;
};

} // namespace Chat

// A member sent a life for the request `RequestId`.
struct LifeDonateMessage : Chat::LifeRequestMessage {
    DESCRIBED(LifeDonateMessage, Chat::LifeRequestMessage)
};

// Who is connected to the team's channel.
struct ChatUserList : Chat::Message {
    DESCRIBED(ChatUserList, Chat::Message)

    struct User {
        DESCRIBED(User)

        std::string Tag;
        int Avatar = 0;
    };

    std::vector<User> Users;
};

// An answer to a request for older messages.
struct ChatMessageList : Chat::Message {
    DESCRIBED(ChatMessageList, Chat::Message)

    std::string ToString() const override;

    std::vector<std::shared_ptr<Chat::Message>> Messages;
};

struct ChatControlMessage : Chat::Message {
    DESCRIBED(ChatControlMessage, Chat::Message)

    enum class ChatControlType { Unknown, Maintenance };
    friend ENUM_NAMES(ChatControlType, Unknown, Maintenance);

    ChatControlType ControlType = ChatControlType::Unknown;
    std::int64_t EndTime = 0;
};

// Every key that any kind of message has: a frame is read into one, and then converted.
struct CompositeMessage : Chat::Message {
    DESCRIBED(CompositeMessage, Chat::Message)

    static CompositeMessage Read(const Json& json);
    std::shared_ptr<Chat::Message> Convert() const;

    std::string Tag;
    std::string Nick;
    int Avatar = 0;
    std::string Message;
    std::vector<CompositeMessage> Messages;
    ChatStatusMessage::ChatStatus Status = ChatStatusMessage::ChatStatus::Join;
    std::string LivesRequestId;
    std::int64_t Created = 0;
    ChatControlMessage::ChatControlType ControlType = ChatControlMessage::ChatControlType::Unknown;
    std::int64_t EndTime = 0;
    std::vector<ChatUserList::User> Users;
};

// Requests, each with the number that its status reply will carry.
struct ChatServerRequest {
    DESCRIBED(ChatServerRequest)

    enum class RequestType { StartChat, SendMessage, ReportMessage, ListMessages };
    friend ENUM_NAMES(RequestType, StartChat, SendMessage, ReportMessage, ListMessages);

    virtual ~ChatServerRequest() = default;
    virtual std::string Serialize() const;

    RequestType type = RequestType::StartChat;
    std::int64_t requestId = 0;
};

struct ChatInitializationRequest : ChatServerRequest {
    DESCRIBED(ChatInitializationRequest, ChatServerRequest)

    static constexpr int DefaultMessageCount = 10;

    explicit ChatInitializationRequest(std::string chatToken = {}) : chatToken(std::move(chatToken)) {
        type = RequestType::StartChat;
    }
    std::string Serialize() const override;

    std::string chatToken;
    int messageCount = DefaultMessageCount;
};

struct ChatMessageRequest : ChatServerRequest {
    DESCRIBED(ChatMessageRequest, ChatServerRequest)

    explicit ChatMessageRequest(std::string message = {}) : message(std::move(message)) {
        type = RequestType::SendMessage;
    }
    std::string Serialize() const override;

    std::string message;
};

struct ChatMessageListRequest : ChatServerRequest {
    DESCRIBED(ChatMessageListRequest, ChatServerRequest)

    ChatMessageListRequest(std::int64_t beginId = 0, std::int64_t endId = 0) : beginId(beginId), endId(endId) {
        type = RequestType::ListMessages;
    }
    std::string Serialize() const override;

    std::int64_t beginId;
    std::int64_t endId;
};
