/*
 * Records for the chat connection, for messages and for the end of a claim. Some carry no data, so
 * the event's type is the whole message.
 */
#pragma once

#include "core/events/EventManager.h"

// Team chat and player messages.

namespace Chat {
struct Message;
}

struct ChatConnect : EventManager::Event {};

struct ChatDisconnect : EventManager::Event {};

struct ChatBanned : EventManager::Event {};

struct NewMessage : EventManager::Event {
    NewMessage() = default;
    explicit NewMessage(std::shared_ptr<Chat::Message> message) : Message(std::move(message)) {}

    // Null after default construction. Copies of the event share one message, since only the
    // pointer is copied.
    std::shared_ptr<Chat::Message> Message;
};

struct UnreadMessagesStatusChange : EventManager::Event {};

// The claim of a player message has ended.
struct PlayerCommEndClaim : EventManager::Event {
    PlayerCommEndClaim() = default;
    explicit PlayerCommEndClaim(bool success) : success(success) {}

    bool success = false;
};
