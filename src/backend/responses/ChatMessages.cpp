/*
 * Maps the team chat's JSON to its records and back. An incoming frame goes through
 * CompositeMessage::Read, which gathers the keys of the convertible kinds into one flat record,
 * and then through Convert, which picks the concrete type by the message type and copies over only
 * the fields that belong to it. Outgoing requests go the other way, through Serialize. The
 * descriptions at the top supply the field names for both directions, so a key changed there
 * changes the wire format.
 */
#include "backend/responses/ChatMessages.h"

#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

DESCRIBE(Chat::Message) {
    type.Field("id", &Self::Id).Field("type", &Self::Type).Field("time", &Self::Timestamp);
}

// The key "status" stands for a Chat::Status here, but for a ChatStatus in ChatStatusMessage and
// CompositeMessage.
DESCRIBE(Chat::RequestStatus) {
    type.Field("requestId", &Self::RequestId).Field("status", &Self::Status);
}

DESCRIBE(UserDataMessage) {
    type.Field("tag", &Self::Tag).Field("nick", &Self::Nick).Field("avatar", &Self::Avatar);
}

DESCRIBE(ChatMessage) {
    type.Field("message", &Self::Message);
}

DESCRIBE(ChatStatusMessage) {
    type.Field("status", &Self::Status);
}

DESCRIBE(Chat::LifeRequestMessage) {
    type.Field("livesRequestId", &Self::RequestId).Field("created", &Self::Created);
}

// Adds no field to those of a life request; only the message type tells the two apart.
DESCRIBE(LifeDonateMessage) {}

DESCRIBE(ChatUserList::User) {
    type.Field("tag", &Self::Tag).Field("avatar", &Self::Avatar);
}

DESCRIBE(ChatUserList) {
    type.Field("users", &Self::Users);
}

// The list itself is not described, as its items are of different types; Convert fills it from the
// composite.
DESCRIBE(ChatMessageList) {}

DESCRIBE(ChatControlMessage) {
    type.Field("controlType", &Self::ControlType).Field("endTime", &Self::EndTime);
}

// The key "messages" is left out here because Read handles it by hand. A new key of a convertible
// message must be added here, as a member and in Convert.
DESCRIBE(CompositeMessage) {
    type.Field("tag", &Self::Tag).Field("nick", &Self::Nick).Field("avatar", &Self::Avatar);
    type.Field("message", &Self::Message).Field("status", &Self::Status);
    type.Field("livesRequestId", &Self::LivesRequestId).Field("created", &Self::Created);
    type.Field("controlType", &Self::ControlType).Field("endTime", &Self::EndTime).Field("users", &Self::Users);
}

DESCRIBE(ChatServerRequest) {
    FIELDS(type, requestId);
}

DESCRIBE(ChatInitializationRequest) {
    FIELDS(chatToken, messageCount);
}

DESCRIBE(ChatMessageRequest) {
    FIELDS(message);
}

DESCRIBE(ChatMessageListRequest) {
    FIELDS(beginId, endId);
}

std::string Chat::Message::ToString() const {
    return Format("{0}:{1}", Id, EnumName(Type));
}

std::string ChatMessage::ToString() const {
    // Id 7, tag "a1", nick "Ann", avatar 3 and text "hi" give "7:a1:Ann:3::hi".
    return Format("{0}:{1}:{2}:{3}::{4}", Id, Tag, Nick, Avatar, Message);
}

std::string ChatStatusMessage::ToString() const {
    return Format("{0}:{1}:{2}:{3}::{4}", Id, Tag, Nick, Avatar, EnumName(Status));
}

std::string ChatMessageList::ToString() const {
    std::string text = Format("ChatMessageList ({0}): ", Messages.size());
    for (const auto& message : Messages) {
        // The call is virtual, so each item is written in the format of its own kind.
        text += message->ToString() + " ";
    }
    return text;
}

CompositeMessage CompositeMessage::Read(const Json& json) {
    CompositeMessage composite = FromJson<CompositeMessage>(json);
    // A missing "messages" key, or one that is not an array, leaves the list empty and is no
    // error.
    if (const Json* messages = json.Find("messages"); messages && messages->IsArray()) {
        for (const Json& item : messages->Items()) {
            // Items are read by the same method, so nested lists are accepted here; it is Convert
            // that rejects them.
            composite.Messages.push_back(Read(item));
        }
    }
    return composite;
}

namespace {

// Makes a T with the fields that all messages share. Read is not copied, so a new message starts
// as unread.
template <class T>
std::shared_ptr<T> WithBase(const CompositeMessage& composite) {
    auto message = std::make_shared<T>();
    message->Id = composite.Id;
    message->Type = composite.Type;
    message->Timestamp = composite.Timestamp;
    // Decided at compile time: a ChatUserList or ChatMessageList has no Tag, Nick or Avatar to
    // assign.
    if constexpr (std::is_base_of_v<UserDataMessage, T>) {
        message->Tag = composite.Tag;
        message->Nick = composite.Nick;
        message->Avatar = composite.Avatar;
    }
    return message;
}

// Serves both life messages, since LifeDonateMessage derives from LifeRequestMessage. Their
// RequestId is the composite's LivesRequestId.
template <class T>
std::shared_ptr<T> LifeMessage(const CompositeMessage& composite) {
    auto message = WithBase<T>(composite);
    message->RequestId = composite.LivesRequestId;
    message->Created = composite.Created;
    return message;
}

} // namespace

std::shared_ptr<Chat::Message> CompositeMessage::Convert() const {
    using enum MessageType;
    switch (Type) {
        // Unknown is also the default of Type, so a composite whose type was never set ends here.
        case Unknown: throw Chat::FormatError("Invalid message type: Unknown");
        case ChatMessage: {
            // The enumerators brought in above hide the types of the same name, so the leading ::
            // is needed to reach the struct.
            auto message = WithBase<::ChatMessage>(*this);
            message->Message = Message;
            return message;
        }
        case ChatStatusMessage: {
            auto message = WithBase<::ChatStatusMessage>(*this);
            message->Status = Status;
            return message;
        }
        case ChatUserList: {
            auto message = WithBase<::ChatUserList>(*this);
            message->Users = Users;
            return message;
        }
        case ListMessages: {
            auto message = WithBase<ChatMessageList>(*this);
            for (const CompositeMessage& item : Messages) {
                // A history is one flat list; what would read a list in a list has no place for it.
                if (item.Type == ListMessages) throw Chat::FormatError("A message list inside a message list");
                // An exception from one item leaves the whole conversion: if the second of three
                // is Unknown, the first is not returned either.
                message->Messages.push_back(item.Convert());
            }
            return message;
        }
        case ChatControlMessage: {
            auto message = WithBase<::ChatControlMessage>(*this);
            message->ControlType = ControlType;
            message->EndTime = EndTime;
            return message;
        }
        // A composite has no field for the number of the request or for a Chat::Status, so a
        // verdict cannot be built from it.
        case RequestStatus: throw Chat::FormatError(Format("Invalid message type to convert: {0}", EnumName(Type)));
        case LivesRequested: return LifeMessage<Chat::LifeRequestMessage>(*this);
        case LivesDonated: return LifeMessage<LifeDonateMessage>(*this);
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so a new
    // kind needs its own case.
    throw Chat::FormatError(Format("Message type out of range: {0}", static_cast<int>(Type)));
}

// The requests below override this with the same body because *this has a different static type in
// each, and that is what ToJsonText is given.
std::string ChatServerRequest::Serialize() const {
    return ToJsonText(*this);
}

std::string ChatInitializationRequest::Serialize() const {
    return ToJsonText(*this);
}

std::string ChatMessageRequest::Serialize() const {
    return ToJsonText(*this);
}

std::string ChatMessageListRequest::Serialize() const {
    return ToJsonText(*this);
}
