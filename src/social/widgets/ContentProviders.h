#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Signal.h"

// What a row or panel offers to the content widgets inside it. A widget finds the nearest provider of its kind among
// its parents and draws that one aspect of it.

class IPlayerNick {
public:
    virtual ~IPlayerNick() = default;
    virtual const std::string& Nick() const = 0;
};

class IPlayerAvatar {
public:
    virtual ~IPlayerAvatar() = default;
    // The badge number.
    virtual int Avatar() const = 0;
};

class IPlayerLevel {
public:
    virtual ~IPlayerLevel() = default;
    // 0 when it is not known.
    virtual int Level() const = 0;
};

class IPlayerChatMessage {
public:
    virtual ~IPlayerChatMessage() = default;
    virtual std::int64_t Id() const = 0;
    // As the player typed it.
    virtual const std::string& Message() const = 0;
};

class IPlayerChatTime {
public:
    virtual ~IPlayerChatTime() = default;
    // Milliseconds since 1970 UTC; 0 when there is none.
    virtual std::int64_t Timestamp() const = 0;
};

// A provider whose data changes: it raises OnContentUpdate afterwards, and the widgets redraw.
class IDynamicUpdate {
public:
    virtual ~IDynamicUpdate() = default;
    virtual Signal<>& OnContentUpdate() = 0;
};
