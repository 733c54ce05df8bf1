/*
 * Runs WebSocket connections without blocking, on one io_context that works only while
 * MoveWebSocketData or the end of the run drives it. Connect lists a connection and starts a chain
 * of asynchronous steps: resolve, connect, TLS for wss, upgrade, then a read that starts itself
 * again. Completion handlers only change state and fill queues; DeliverWebSocketEvents later
 * empties them and calls the callbacks, so no callback runs inside a handler. Every ending goes
 * through Finish, and a connection leaves the shared list once its end has been delivered.
 */
#include "engine/net/WebSocket.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/net/internal/Transports.h"
#include "engine/scene/Time.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using TlsSocket = asio::ssl::stream<Tcp::socket>;
using ErrorCode = boost::system::error_code;

// The states and queues of a connection, whatever carries it.
class Connection : public WebSocket, public std::enable_shared_from_this<Connection> {
public:
    Connection(WebSocketOptions options, Owner owner) : m_options(std::move(options)), m_owner(std::move(owner)) {}

    bool IsOpen() const override { return m_state == State::Open; }
    bool IsClosed() const { return m_state == State::Closed; }
    bool IsBusy() const {
        if (IsOpen() && m_awaited > 0 && std::chrono::steady_clock::now() < m_awaitedUntil) return true;
        return IsOpen() ? !m_outgoing.empty() : !IsClosed();
    }

    // Counts add up, but the deadline is replaced: 2 messages within 5 seconds, then 1 within 3,
    // makes 3 awaited until 3 seconds after the second call.
    void AwaitMessages(int count, double wallSeconds) override {
        m_awaited += count;
        m_awaitedUntil =
            std::chrono::steady_clock::now() +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(wallSeconds));
    }

    bool Send(std::string text) override {
        if (!IsOpen()) return false;
        m_outgoing.push_back(std::move(text));
        // Only one write may be under way on a stream. With a size of 1 nothing was in progress,
        // so this starts it; otherwise OnWritten gets to this text in its turn.
        if (m_outgoing.size() == 1) WriteNext();
        return true;
    }

    void Close(int code, std::string reason) override {
        m_deliversMessages = false;
        if (m_state == State::Opening) Finish(code, reason);
        if (!IsOpen()) return;
        m_state = State::Closing;
        // Starts the time limit anew, so that closing gets the full timeout however long the
        // connection was open.
        m_waitingSince = Time::RealNow();
        m_closeCode = code;
        m_closeReason = reason.substr(0, beast::websocket::reason_string::static_capacity);
        // With texts still queued a write is under way, and the last OnWritten sends the close
        // frame.
        if (m_outgoing.empty()) WriteNext();
    }

    virtual void Open(const Url& url) = 0;

    // The first call decides the code and the reason; later ones, such as from operations that
    // Disconnect aborts, return at once. It calls no callback itself: onClosed comes from Deliver.
    void Finish(int code, const std::string& reason) {
        if (IsClosed()) return;
        m_state = State::Closed;
        m_closeCode = code;
        m_closeReason = reason;
        Disconnect();
    }

    void EndIfOverdue() {
        if (!m_owner.IsAlive()) Close(NormalClosure, "");
        if (Device::Current().Reachability() == NetworkReachability::NotReachable)
            Finish(AbnormalClosure, "The device is offline");
        // Covers opening and closing: begun at 100 with a timeout of 15, it ends from 115 on. A
        // close that times out reports AbnormalClosure in place of its own code.
        if (!IsOpen() && Time::RealNow() - m_waitingSince >= m_options.timeoutSeconds)
            Finish(AbnormalClosure, "Timed out");
    }

    // Returns whether the connection is over.
    bool Deliver() {
        // Kept as a flag, so that a connection that opened and ended between two deliveries still
        // reports its opening first.
        if (std::exchange(m_justOpened, false)) Call(m_options.onOpened);
        // The queue is emptied before the callbacks run. The flag is read anew for each text,
        // since a callback may call Close and the rest must then be dropped.
        for (const std::string& text : std::exchange(m_incoming, {})) {
            if (m_deliversMessages) Call(m_options.onMessage, text);
        }
        if (!IsClosed()) return false;
        Call(m_options.onClosed, m_closeCode, m_closeReason);
        DropCallbacks();
        return true;
    }

    // They may hold this connection's handle.
    void DropCallbacks() { m_options = {}; }

protected:
    enum class State { Opening, Open, Closing, Closed };

    // Sends the oldest queued message, or else the close frame if one is due.
    virtual void WriteNext() = 0;
    virtual void Disconnect() = 0;

    // A completion handler that goes on with `next`, unless the step failed or the connection ended meanwhile.
    std::function<void(ErrorCode)> Then(std::function<void()> next) {
        // The shared pointer keeps the connection alive while the operation is pending, even with
        // no other handle left. It needs an owning shared_ptr, so no step may start in a
        // constructor. After an error Fail has closed the connection, so `next` is skipped.
        return [this, keptAlive = shared_from_this(), next = std::move(next)](ErrorCode error) {
            if (error) Fail(error);
            if (!IsClosed()) next();
        };
    }

    virtual void Fail(ErrorCode error) = 0;

    WebSocketOptions m_options;
    State m_state = State::Opening;
    bool m_justOpened = false;
    // The front stays in place while it is being written, since the write refers to its bytes;
    // adding at the back of a deque does not move it.
    std::deque<std::string> m_outgoing;
    std::vector<std::string> m_incoming;
    int m_awaited = 0;
    std::chrono::steady_clock::time_point m_awaitedUntil;
    int m_closeCode = NormalClosure;
    std::string m_closeReason;

private:
    template <class Callback, class... Args>
    void Call(const Callback& callback, const Args&... args) {
        if (callback && m_owner.IsAlive()) Guarded("a WebSocket callback", [&] { callback(args...); });
    }

    Owner m_owner;
    bool m_deliversMessages = true;
    double m_waitingSince = Time::RealNow();
};

// Adapts a handler to operations that also report a size or an endpoint.
struct ErrorOnly {
    std::function<void(ErrorCode)> handler;

    void operator()(ErrorCode error, const auto&...) const { handler(error); }
};

template <class Socket>
class ConnectionOver final : public Connection {
public:
    ConnectionOver(WebSocketOptions options, Owner owner, std::shared_ptr<asio::io_context> io, auto&... tls)
        : Connection(std::move(options), std::move(owner)),
          m_io(std::move(io)),
          m_resolver(*m_io),
          m_stream(*m_io, tls...) {}

    void Open(const Url& url) override {
        m_url = url;
        const std::string port = !url.port.empty() ? url.port : IsSecure ? "443" : "80";
        const auto connect = Then([this] {
            asio::async_connect(beast::get_lowest_layer(m_stream), m_addresses, ErrorOnly{Then([this] { Secure(); })});
        });
        m_resolver.async_resolve(url.host, port, [this, connect](ErrorCode error, Tcp::resolver::results_type found) {
            // `connect` reads m_addresses, so they must be stored first; on an error it goes to
            // Fail instead.
            m_addresses = std::move(found);
            connect(error);
        });
    }

private:
    static constexpr bool IsSecure = std::is_same_v<Socket, TlsSocket>;

    void Secure() {
        ErrorCode ignored;
        beast::get_lowest_layer(m_stream).set_option(Tcp::no_delay(true), ignored);
        if constexpr (IsSecure) {
            TlsSocket& tls = m_stream.next_layer();
            // The name and both verify settings must be in place before the handshake: the server
            // can pick its certificate by the name, and the callback checks that the certificate
            // was issued for this host.
            SSL_set_tlsext_host_name(tls.native_handle(), m_url.host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(m_url.host));
            tls.async_handshake(TlsSocket::client, ErrorOnly{Then([this] { Upgrade(); })});
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        m_stream.read_message_max(m_options.maxMessageBytes);
        m_stream.set_option(beast::websocket::stream_base::decorator(
            [headers = m_options.headers](beast::websocket::request_type& request) {
                for (const auto& [name, value] : headers)
                    request.set(name, value);
            }));
        const std::string host = m_url.port.empty() ? m_url.host : m_url.host + ":" + m_url.port;
        m_stream.async_handshake(host, m_url.target, ErrorOnly{Then([this] { OnOpened(); })});
    }

    void OnOpened() {
        m_state = State::Open;
        m_justOpened = true;
        ReadNext();
    }

    void ReadNext() {
        m_stream.async_read(m_buffer, ErrorOnly{Then([this] { OnRead(); })});
    }

    void OnRead() {
        m_awaited = std::max(0, m_awaited - 1);
        m_incoming.push_back(beast::buffers_to_string(m_buffer.data()));
        // Must follow the copy above and precede the next read, which would otherwise append its
        // message to this one.
        m_buffer.clear();
        // Beast handles pings and the peer's close frame only during a read, so one must stay
        // pending as long as the connection lasts.
        ReadNext();
    }

    void WriteNext() override {
        if (!m_outgoing.empty()) {
            m_stream.async_write(asio::buffer(m_outgoing.front()), ErrorOnly{Then([this] { OnWritten(); })});
        } else if (m_state == State::Closing) {
            const beast::websocket::close_reason reason(static_cast<beast::websocket::close_code>(m_closeCode),
                                                        m_closeReason);
            m_stream.async_close(reason, ErrorOnly{Then([this] { Finish(m_closeCode, m_closeReason); })});
        }
    }

    void OnWritten() {
        m_outgoing.pop_front();
        WriteNext();
    }

    void Fail(ErrorCode error) override {
        if (m_state == State::Closing) {
            // While closing, an error is an expected end, for instance of the pending read, so the
            // code given to Close is kept.
            Finish(m_closeCode, m_closeReason);
        } else if (error == beast::websocket::error::closed) {
            Finish(m_stream.reason().code, m_stream.reason().reason.c_str());
        } else {
            Finish(AbnormalClosure, error.message());
        }
    }

    void Disconnect() override {
        ErrorCode ignored;
        m_resolver.cancel();
        beast::get_lowest_layer(m_stream).close(ignored);
    }

    // Shared, because a handle may outlive the run.
    std::shared_ptr<asio::io_context> m_io;
    Tcp::resolver m_resolver;
    Tcp::resolver::results_type m_addresses;
    beast::websocket::stream<Socket, false> m_stream;
    beast::flat_buffer m_buffer;
    Url m_url;
};

struct Connections {
    std::shared_ptr<asio::io_context> io = std::make_shared<asio::io_context>();
    std::optional<asio::ssl::context> tls;
    std::vector<std::shared_ptr<Connection>> all;

    // Callbacks and pending handlers may hold handles to the connections, so both must go. Running
    // the context lets the aborted handlers finish and release theirs.
    ~Connections() {
        for (const auto& connection : all) {
            connection->Finish(WebSocket::AbnormalClosure, "");
            connection->DropCallbacks();
        }
        io->restart();
        io->run();
    }

    asio::ssl::context& Tls() {
        if (!tls) {
            tls.emplace(asio::ssl::context::tls_client);
            tls->set_default_verify_paths();
        }
        return *tls;
    }
};

PerRun<Connections> s_connections;

} // namespace

std::shared_ptr<WebSocket> WebSocket::Connect(WebSocketOptions options, Owner owner) {
    const Url url = Url::Parse(options.url).value_or(Url());
    const bool isValid = (url.scheme == "ws" || url.scheme == "wss") && AreHeadersSafe(options.headers);
    Connections& connections = *s_connections;
    std::shared_ptr<Connection> connection;
    if (url.scheme == "wss") {
        connection =
            std::make_shared<ConnectionOver<TlsSocket>>(std::move(options), owner, connections.io, connections.Tls());
    } else {
        connection = std::make_shared<ConnectionOver<Tcp::socket>>(std::move(options), owner, connections.io);
    }
    // Listed even when invalid, so that onClosed still comes with the next delivery rather than
    // inside this call.
    connections.all.push_back(connection);
    if (!isValid) connection->Finish(AbnormalClosure, "Not a WebSocket address, or a header holds a line break");
    connection->EndIfOverdue();
    if (!connection->IsClosed()) connection->Open(url);
    return connection;
}

bool detail::HasBusyWebSockets() {
    const Connections* connections = s_connections.IfMade();
    return connections && std::ranges::any_of(connections->all, &Connection::IsBusy);
}

void detail::MoveWebSocketData(int waitMilliseconds) {
    if (!s_connections.IfMade()) return;
    asio::io_context& io = *s_connections->io;
    // A context that ran out of work does not run again until it is restarted. The wait ends at
    // the first handler or the time limit; poll then runs what else is ready without waiting.
    io.restart();
    if (waitMilliseconds > 0) io.run_one_for(std::chrono::milliseconds(waitMilliseconds));
    io.poll();
}

void detail::DeliverWebSocketEvents() {
    if (!s_connections.IfMade()) return;
    // A copy, because callbacks may add connections and ended ones are erased from the list; those
    // added are served at the next call.
    for (const auto& connection : std::vector(s_connections->all)) {
        connection->EndIfOverdue();
        if (connection->Deliver()) std::erase(s_connections->all, connection);
    }
}
