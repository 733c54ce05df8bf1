#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Owner.h"
#include "engine/net/Url.h"

struct WebSocketOptions {
    // A ws or wss address. Certificates are always verified.
    std::string url;
    HttpFields headers;
    // On the engine's real-time clock, for opening and again for closing.
    float timeoutSeconds = 15;
    // A longer message closes the connection.
    std::size_t maxMessageBytes = 1024 * 1024;

    std::function<void()> onOpened;
    // One whole text message, however many fragments it came in.
    std::function<void(const std::string& text)> onMessage;
    // Comes exactly once and last, also when the connection never opened.
    std::function<void(int code, const std::string& reason)> onClosed;
};

// A client connection that carries text messages. Nothing blocks, and callbacks come at the start of a frame. It lasts
// until either side closes it or its owner ends; dropping the handle does not end it.
class WebSocket {
public:
    static constexpr int NormalClosure = 1000;
    // Reported, never sent: the connection failed or broke.
    static constexpr int AbnormalClosure = 1006;
    static constexpr int PolicyViolation = 1008;

    static std::shared_ptr<WebSocket> Connect(WebSocketOptions options, Owner owner);

    virtual ~WebSocket() = default;

    virtual bool IsOpen() const = 0;
    // Queues the message behind earlier ones. False when the connection is not open.
    virtual bool Send(std::string text) = 0;
    // Closes after what is queued has been sent. No message is delivered from now on.
    virtual void Close(int code = NormalClosure, std::string reason = {}) = 0;
    // The peer owes this many messages: until they have come, or for at most that many seconds of the wall clock, the
    // connection counts as busy, so that a virtual clock waits for the answer as it does for a web request's.
    virtual void AwaitMessages(int count, double wallSeconds) = 0;
};
