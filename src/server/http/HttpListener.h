#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/http/HttpMessages.h"

namespace Server {

// A request that waits for its answer. It may be kept, and answered later from any thread.
class Exchange {
public:
    virtual ~Exchange() = default;

    virtual void Answer(Response response) = 0;
    // Sends the next of the bytes that `ToWire` made of an answer. The connection closes after the last.
    virtual void AnswerPart(std::string bytes, bool last) = 0;
    // Closes the connection without a word, as a broken network would.
    virtual void HangUp() = 0;
    // False once the client has given up.
    virtual bool IsAwaited() const = 0;
};

// A connection that a request turned into a socket of text messages. Its callbacks come on the listener's thread,
// one at a time, after the handler that received it has returned; its methods may be called from any thread.
class ServerSocket {
public:
    virtual ~ServerSocket() = default;

    virtual void Send(std::string text) = 0;
    // Once what is queued has gone.
    virtual void Close(int code, std::string reason) = 0;

    std::function<void(const std::string& text)> onMessage;
    // Comes once, also after a close from this side.
    std::function<void()> onClosed;
};

// The whole of an answer as it goes over the connection, head and body.
std::string ToWire(const Response& response);

// What one party, and one answer, may hold; 0 for no bound.
struct ListenerBounds {
    // Connections and sockets open at once from one network (see NetworkOf). One more closes the network's own that
    // has waited longest without a request or since its answer, or else is not kept; a request still arriving waits
    // from its last byte, and one whose bytes keep coming is never closed for it.
    int connectionsOfANetwork = 0;
    // How long an answer may go with nothing of it read before its connection is cut, and what waits of it let go:
    // the system's buffers hold some of each answer for a client that never reads. A client that reads slowly takes as
    // long as it needs. Without it, an answer has a fixed time to leave whole.
    std::chrono::milliseconds unreadAnswer{0};
};

// Accepts HTTP connections on one address (the loopback one unless told otherwise), on a thread of its own, and hands
// each request to the handler on that thread. A connection carries one request, or becomes a socket when it asks for
// one and there is a handler.
//
// It holds only so many connections at once. A new one beyond them, or one that finds no file left, makes room by
// closing the connection that has waited longest without sending its request (since the last of it that came), or since
// its answer left, or else the one whose client reads its answer slowest, so that a crowd of idle connections or of
// slow downloads never keeps a real request out, nor takes the place of one whose bytes keep coming; and one that has
// sent nothing is closed after a few seconds anyway. The system holds only a little of each answer that it has yet to
// send. Nor do the requests still arriving, or what waits to be sent to the sockets, hold more than a bound in all:
// past it, the one that holds most is closed. One party, and a client that reads nothing, may be bounded too.
class HttpListener {
public:
    using Handler = std::function<void(Request, std::shared_ptr<Exchange>)>;
    using SocketHandler = std::function<void(Request, std::shared_ptr<ServerSocket>)>;

    // A longer message closes its socket.
    static constexpr std::size_t MaxSocketMessageBytes = 64 * 1024;
    // A socket that has this much waiting to be sent to it reads nothing of what it is sent, and is closed.
    static constexpr std::size_t MaxUnsentSocketBytes = 4 << 20;
    // How long a connection may take to send its whole request.
    static constexpr int RequestSeconds = 10;

    static constexpr const char* LoopbackAddress = "127.0.0.1";

    using Bounds = ListenerBounds;

    // Port 0 picks a free one. Throws when the address or the port cannot be had. Without a bound on the connections,
    // the files that the process may open set one.
    HttpListener(int port, Handler handler, SocketHandler socketHandler = {}, int maxConnections = 0,
                 const std::string& address = LoopbackAddress, Bounds bounds = {});
    ~HttpListener();

    int Port() const;
    // Whether a socket still has messages of its own to send, counting those handed to `Send` before this call. It
    // waits for the listener's thread to tell, and says no once that has stopped.
    bool HasUnsentSocketMessages() const;
    // Waits for the running handler, and calls it no more.
    void Stop();

private:
    struct Core;
    std::unique_ptr<Core> m_core;
};

} // namespace Server
