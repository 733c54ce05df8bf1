#include "server/http/HttpListener.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <initializer_list>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/http/TcpProgress.h"

namespace Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t MaxBodyBytes = 8 << 20;
// What the requests still arriving may hold in all. Past it, the one that holds most is closed: else a client that
// sends many long bodies and never ends them would have the server hold each one for the seconds that it may take.
constexpr std::size_t MostArrivingBytes = 128 << 20;
// What the sockets may have waiting to be sent to them in all. Past it, the one furthest behind is closed: else clients
// that each read nothing, and stop just short of the bound of a socket, would have the server hold that much for each.
constexpr std::size_t MostUnsentBytes = 64 << 20;
constexpr std::chrono::seconds TransferTimeout{30};
// How often an answer under way looks at how far its client has read, at most.
constexpr std::chrono::milliseconds LongestLook{1000};
// Files that the process keeps for itself beyond the connections: the database, its journal, logs, the game's own.
constexpr rlim_t FilesKeptBack = 256;
constexpr int MostConnections = 4096;
constexpr int FewestConnections = 16;
// A request still arriving that has sent something within this while, at no less than this pace since its first byte
// (over a tenth of a second at least), is under way, and no newcomer takes its place: only those that have gone silent,
// or that trickle, give way.
constexpr std::chrono::milliseconds SteadyGap{1000};
constexpr std::chrono::milliseconds ShortestPace{100};
constexpr double SlowestSteadyBytesASecond = 8 << 10;
// What the system may hold of an answer that it has not yet sent, beyond what is on its way to the client: without a
// bound it takes megabytes of each, so that 4,096 downloads that read slowly or not at all would hold some 14 GB of the
// machine's memory for TCP, where the system refuses every connection of the machine past a few.
constexpr int MostUnsentAnswerBytes = 64 << 10;
// After running out of files, the wait before the next accept, doubling while it lasts.
constexpr std::chrono::milliseconds FirstBackOff{10};
constexpr std::chrono::milliseconds LongestBackOff{1000};

int ConnectionsThatFit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return MostConnections;
    const rlim_t room = files.rlim_cur > FilesKeptBack ? (files.rlim_cur - FilesKeptBack) / 2 : 0;
    return static_cast<int>(std::clamp<rlim_t>(room, FewestConnections, MostConnections));
}

// A connection, or a socket, that may be closed to make room.
class Evictable {
public:
    virtual ~Evictable() = default;
    virtual void Evict() = 0;
    // The network that it came from.
    virtual const std::string& Network() const = 0;
    // What it holds of a request that is still arriving.
    virtual std::size_t ArrivingBytes() const { return 0; }
    // What waits to be sent to its socket.
    virtual std::size_t UnsentBytes() const { return 0; }
    // Whether it is a request whose bytes keep coming, which is not to be closed to make room.
    virtual bool IsArrivingSteadily(Clock::time_point) const { return false; }
    // How fast its client has read the answer under way, in bytes a second; and whether the answer began too lately
    // to tell.
    virtual double BytesReadASecond(Clock::time_point) { return 0; }
    virtual bool IsAnswerNew(Clock::time_point) const { return false; }
    // Whether it opened too lately to have sent its request: a client is given the while to send it before it counts
    // as idle, else a crowd of newcomers would close each connection of the game before its request had come.
    virtual bool IsJustOpened(Clock::time_point) const { return false; }
};

// The connections and sockets open at once; those that have not yet sent their request or first message, the one
// silent longest first; the sockets that have, the one silent longest first; and the connections in the middle of an
// answer. Only the listener's thread touches the lists and the bytes arriving or unsent; the count goes down wherever a
// connection ends.
struct Admission {
    std::atomic<int> open = 0;
    std::list<std::weak_ptr<Evictable>> waiting;
    std::list<std::weak_ptr<Evictable>> quiet;
    std::list<std::weak_ptr<Evictable>> answering;
    // Of the requests still arriving, all of which are among those waiting.
    std::size_t arrivingBytes = 0;
    // Of what waits to be sent to the sockets, each of which is among those waiting or the quiet ones.
    std::size_t unsentBytes = 0;

    // Makes room for a newcomer: closes the connection that has waited longest for its request, or else the socket
    // silent longest, so that sockets that each spoke once never keep a request out; or else the connection whose
    // client reads its answer slowest, so that downloads that read a byte now and then never keep the game's own
    // requests out. Those just opened, and answers just begun, go only once none else is left; a request arriving
    // steadily never does. False when there is none.
    bool MakeRoom();
    // Closes the network's connection that has waited longest for its request or since its answer, in the same way;
    // false when there is none.
    bool EvictOldestOf(const std::string& network);

    // The connections and sockets open from each network, counted wherever they end.
    int OpenOf(const std::string& network) {
        const std::scoped_lock lock(networksGuard);
        const auto found = openOfNetwork.find(network);
        return found == openOfNetwork.end() ? 0 : found->second;
    }
    std::mutex networksGuard;
    std::map<std::string, int> openOfNetwork;

    // Closes the connection that holds most of a request still arriving.
    void EvictLargest() { EvictHoldingMost({&waiting}, &Evictable::ArrivingBytes); }
    // Closes the socket that has most waiting to be sent to it.
    void EvictFurthestBehind() { EvictHoldingMost({&waiting, &quiet}, &Evictable::UnsentBytes); }

private:
    using Entries = std::list<std::weak_ptr<Evictable>>;
    bool EvictOldest(bool evenJustOpened);
    bool EvictSlowest(bool evenJustBegun);
    // Closes the first listed of the network (of any, without one) that is not arriving steadily, and that has not
    // just opened unless asked, if any.
    static bool EvictFirst(Entries& list, const std::string* network, bool evenJustOpened);
    // Closes the one of those listed that holds most of what `held` counts, if any holds some.
    static void EvictHoldingMost(std::initializer_list<Entries*> lists, std::size_t (Evictable::*held)() const);
};

// Counts one open connection or socket for as long as it lives, and among those of its network.
class AdmissionTicket {
public:
    AdmissionTicket(std::shared_ptr<Admission> admission, std::string network)
        : m_admission(std::move(admission)), m_network(std::move(network)) {
        ++m_admission->open;
        const std::scoped_lock lock(m_admission->networksGuard);
        ++m_admission->openOfNetwork[m_network];
    }
    AdmissionTicket(const AdmissionTicket&) = delete;
    AdmissionTicket& operator=(const AdmissionTicket&) = delete;
    ~AdmissionTicket() {
        --m_admission->open;
        const std::scoped_lock lock(m_admission->networksGuard);
        if (const auto found = m_admission->openOfNetwork.find(m_network);
            found != m_admission->openOfNetwork.end() && --found->second <= 0) {
            m_admission->openOfNetwork.erase(found);
        }
    }

    const std::string& Network() const { return m_network; }

private:
    std::shared_ptr<Admission> m_admission;
    std::string m_network;
};

template <class Body>
http::response<Body> HeadOf(const Response& response) {
    http::response<Body> message;
    message.result(static_cast<unsigned>(response.status));
    message.set(http::field::content_type, response.contentType);
    message.keep_alive(false);
    return message;
}

http::response<http::string_body> MessageOf(Response response) {
    http::response<http::string_body> message = HeadOf<http::string_body>(response);
    message.body() = response.sharedBody ? *response.sharedBody : std::move(response.body);
    message.prepare_payload();
    return message;
}

Request RequestOf(const http::request<http::string_body>& message) {
    Request request{.method = message.method_string(), .target = message.target()};
    request.body = message.body();
    for (const auto& field : message) {
        std::string name = field.name_string();
        for (char& letter : name) {
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        request.headers[name] = field.value();
    }
    return request;
}

class SocketSession final : public ServerSocket, public Evictable, public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(beast::tcp_stream stream, std::shared_ptr<Admission> admission, std::string network)
        : m_socket(std::move(stream)), m_admission(admission), m_ticket(std::move(admission), std::move(network)) {}

    // A socket may end on another thread, once its last owner lets go of it there; nothing waits to be sent to it then,
    // as a write under way keeps it alive, so the sum is left alone.
    ~SocketSession() override {
        if (m_unsentBytes != 0) Sent(m_unsentBytes);
    }

    // Until its first message, a socket is as idle as a connection without a request; after it, it gives way only when
    // no such connection is left, and a chat client opens another.
    void Evict() override {
        m_isEvicted = true;
        DropUnsent();
        beast::error_code ignored;
        beast::get_lowest_layer(m_socket).socket().close(ignored);
    }

    std::size_t UnsentBytes() const override { return m_unsentBytes; }
    const std::string& Network() const override { return m_ticket.Network(); }

    void Accept(http::request<http::string_body> upgrade, const HttpListener::SocketHandler& handler) {
        m_listed = &m_admission->waiting;
        m_entry = m_listed->insert(m_listed->end(), weak_from_this());
        beast::get_lowest_layer(m_socket).expires_never();
        beast::error_code ignored;
        beast::get_lowest_layer(m_socket).socket().set_option(tcp::no_delay(true), ignored);
        m_socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        m_socket.read_message_max(HttpListener::MaxSocketMessageBytes);
        m_socket.text(true);
        auto request = std::make_shared<http::request<http::string_body>>(std::move(upgrade));
        m_socket.async_accept(*request, [self = shared_from_this(), request, &handler](beast::error_code error) {
            if (error) return self->Unlist();
            handler(RequestOf(*request), self);
            self->Read();
        });
    }

    // What the other end does not read waits here, as long as it stays within its bound.
    void Send(std::string text) override {
        asio::post(m_socket.get_executor(), [self = shared_from_this(), text = std::move(text)]() mutable {
            if (self->m_isClosing) return;
            if (self->m_unsentBytes + text.size() > HttpListener::MaxUnsentSocketBytes) return self->Abandon();
            self->m_unsentBytes += text.size();
            self->m_admission->unsentBytes += text.size();
            self->m_outgoing.push_back(std::move(text));
            if (self->m_outgoing.size() == 1) self->Write();
            if (self->m_admission->unsentBytes > MostUnsentBytes) self->m_admission->EvictFurthestBehind();
        });
    }

    void Close(int code, std::string reason) override {
        asio::post(m_socket.get_executor(), [self = shared_from_this(), code, reason = std::move(reason)] {
            self->m_isClosing = true;
            self->m_closeReason = websocket::close_reason(static_cast<websocket::close_code>(code), reason);
            if (self->m_outgoing.empty()) self->CloseNow();
        });
    }

private:
    // A message puts the socket last among the quiet ones.
    void Heard() {
        if (m_isEvicted || !m_listed) return;
        m_admission->quiet.splice(m_admission->quiet.end(), *m_listed, m_entry);
        m_listed = &m_admission->quiet;
    }

    void Unlist() {
        if (!m_isEvicted && m_listed) m_listed->erase(m_entry);
        m_listed = nullptr;
    }

    void Read() {
        m_socket.async_read(m_incoming, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) {
                self->Unlist();
                return self->Closed();
            }
            self->Heard();
            std::string text = beast::buffers_to_string(self->m_incoming.data());
            self->m_incoming.consume(self->m_incoming.size());
            if (self->onMessage && !self->m_isClosing) self->onMessage(text);
            self->Read();
        });
    }

    // Sends nothing more: the write under way fails, and with it the read, which ends the session.
    void Abandon() {
        DropUnsent();
        beast::error_code ignored;
        beast::get_lowest_layer(m_socket).socket().close(ignored);
    }

    void Write() {
        m_socket.async_write(asio::buffer(m_outgoing.front()),
                             [self = shared_from_this()](beast::error_code error, std::size_t) {
                                 self->Sent(self->m_outgoing.front().size());
                                 self->m_outgoing.pop_front();
                                 if (error) {
                                     self->m_outgoing.clear();
                                     self->Sent(self->m_unsentBytes);
                                 } else if (!self->m_outgoing.empty()) {
                                     self->Write();
                                 } else if (self->m_isClosing) {
                                     self->CloseNow();
                                 }
                             });
    }

    // That many bytes no longer wait, whether sent or dropped.
    void Sent(std::size_t bytes) {
        if (m_isDropped) return;
        m_unsentBytes -= bytes;
        m_admission->unsentBytes -= bytes;
    }

    // Nothing more is sent: what waits leaves the sum at once, though the write under way ends only later, so that the
    // next socket that passes the sum's bound does not close another for bytes that are already let go.
    void DropUnsent() {
        m_isClosing = true;
        Sent(m_unsentBytes);
        m_isDropped = true;
    }

    void CloseNow() {
        m_socket.async_close(m_closeReason, [self = shared_from_this()](beast::error_code) {});
    }

    void Closed() {
        if (std::exchange(m_isClosed, true)) return;
        if (onClosed) onClosed();
        onMessage = nullptr;
        onClosed = nullptr;
    }

    websocket::stream<beast::tcp_stream> m_socket;
    std::shared_ptr<Admission> m_admission;
    AdmissionTicket m_ticket;
    // The list of the admission's that holds the socket, and its place there.
    std::list<std::weak_ptr<Evictable>>* m_listed = nullptr;
    std::list<std::weak_ptr<Evictable>>::iterator m_entry;
    bool m_isEvicted = false;
    beast::flat_buffer m_incoming;
    std::deque<std::string> m_outgoing;
    std::size_t m_unsentBytes = 0;
    websocket::close_reason m_closeReason;
    bool m_isClosing = false;
    bool m_isClosed = false;
    bool m_isDropped = false;
};

class Connection final : public Exchange, public Evictable, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const HttpListener::Handler& handler, const HttpListener::SocketHandler& sockets,
               std::shared_ptr<Admission> admission, std::string network, std::chrono::milliseconds unreadAnswer)
        : m_stream(std::move(socket)),
          m_look(m_stream.get_executor()),
          m_unreadAnswer(unreadAnswer),
          m_handler(handler),
          m_socketHandler(sockets),
          m_admission(admission),
          m_ticket(std::move(admission), std::move(network)) {}

    ~Connection() override { Arrived(); }

    void Read() {
        m_parser.body_limit(MaxBodyBytes);
        m_stream.expires_after(std::chrono::seconds(HttpListener::RequestSeconds));
        m_waiting = m_admission->waiting.insert(m_admission->waiting.end(), weak_from_this());
        m_isArriving = true;
        m_opened = Clock::now();
        ReadSome();
    }

    // Closes a connection that has not sent its request, or whose answer has left, to make room for another. What its
    // client has not read of the answer goes with it.
    void Evict() override {
        m_isEvicted = true;
        Arrived();
        if (BytesUnacknowledged(m_stream.socket().native_handle()) > 0) ResetOnClose(m_stream.socket().native_handle());
        beast::error_code ignored;
        m_stream.socket().close(ignored);
    }

    std::size_t ArrivingBytes() const override { return m_arrivingBytes; }
    const std::string& Network() const override { return m_ticket.Network(); }

    double BytesReadASecond(Clock::time_point now) override {
        const double seconds = std::chrono::duration<double>(now - m_answerBegan).count();
        return seconds > 0 ? static_cast<double>(Acknowledged()) / seconds : 0;
    }

    bool IsAnswerNew(Clock::time_point now) const override { return now - m_answerBegan < SteadyGap; }

    bool IsJustOpened(Clock::time_point now) const override { return m_isArriving && now - m_opened < SteadyGap; }

    bool IsArrivingSteadily(Clock::time_point now) const override {
        if (!m_isArriving || m_heardBytes == 0 || now - m_lastHeard >= SteadyGap) return false;
        const double seconds =
            std::chrono::duration<double>(std::max<Clock::duration>(now - m_firstHeard, ShortestPace)).count();
        return static_cast<double>(m_heardBytes) / seconds >= SlowestSteadyBytesASecond;
    }

    void Answer(Response response) override {
        asio::post(m_stream.get_executor(), [self = shared_from_this(), response = std::move(response)]() mutable {
            self->Write(std::move(response));
        });
    }

    void AnswerPart(std::string bytes, bool last) override {
        asio::post(m_stream.get_executor(), [self = shared_from_this(), bytes = std::move(bytes), last]() mutable {
            self->m_parts.push_back(std::move(bytes));
            self->m_isLastPartQueued = last;
            if (self->m_parts.size() == 1) self->WriteParts();
        });
    }

    void HangUp() override {
        asio::post(m_stream.get_executor(), [self = shared_from_this()] { self->m_stream.close(); });
    }

    bool IsAwaited() const override { return m_isAwaited; }

private:
    // A part at a time, so that what has come of the request counts among what all those arriving hold.
    void ReadSome() {
        http::async_read_some(m_stream, m_buffer, m_parser,
                              [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                  self->Heard(bytes);
                                  self->OnReadSome(error);
                              });
    }

    // Bytes of the request put the connection last among those waiting: the first is the one silent longest.
    void Heard(std::size_t bytes) {
        if (bytes == 0 || m_isEvicted) return;
        const Clock::time_point now = Clock::now();
        if (m_heardBytes == 0) m_firstHeard = now;
        m_heardBytes += bytes;
        m_lastHeard = now;
        m_admission->waiting.splice(m_admission->waiting.end(), m_admission->waiting, m_waiting);
    }

    void OnReadSome(beast::error_code error) {
        if (!error && !m_isEvicted && !m_parser.is_done()) {
            Arriving(m_buffer.size() + m_parser.get().body().size());
            if (!m_isEvicted) ReadSome();
            return;
        }
        Arrived();
        OnRead(error);
    }

    void Arriving(std::size_t bytes) {
        m_admission->arrivingBytes += bytes - m_arrivingBytes;
        m_arrivingBytes = bytes;
        if (m_admission->arrivingBytes > MostArrivingBytes) m_admission->EvictLargest();
    }

    // A connection may end on another thread, once its last owner is an answer held back there; it holds no bytes of a
    // request then, as only a read in progress on the listener's thread does, so the sum is left alone.
    void Arrived() {
        if (m_arrivingBytes != 0) m_admission->arrivingBytes -= std::exchange(m_arrivingBytes, 0);
    }

    void OnRead(beast::error_code error) {
        m_isArriving = false;
        if (!m_isEvicted) m_admission->waiting.erase(m_waiting);
        if (m_isEvicted || error == http::error::end_of_stream || error == beast::error::timeout) return;
        if (!error && m_socketHandler && websocket::is_upgrade(m_parser.get())) {
            std::make_shared<SocketSession>(std::move(m_stream), m_admission, m_ticket.Network())
                ->Accept(m_parser.release(), m_socketHandler);
            return;
        }

        DrainUntilClosed();
        if (error == http::error::body_limit) {
            Write(Refusal(Status::PayloadTooLarge, "TooLarge").ToResponse());
        } else if (error) {
            Write(Refusal(Status::BadRequest, "Malformed").ToResponse());
        } else {
            m_handler(TakeRequest(), shared_from_this());
        }
    }

    Request TakeRequest() {
        Request request = RequestOf(m_parser.release());
        beast::error_code unknown;
        const tcp::endpoint peer = m_stream.socket().remote_endpoint(unknown);
        if (!unknown) request.peer = peer.address().to_string();
        return request;
    }

    // Reading on tells us when the client gives up, and lets a client that is still sending receive its refusal.
    void DrainUntilClosed() {
        m_stream.socket().async_read_some(asio::buffer(m_discarded),
                                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                                              if (error) {
                                                  self->m_isAwaited = false;
                                                  self->StopWaitingToClose();
                                              } else {
                                                  self->DrainUntilClosed();
                                              }
                                          });
    }

    void Write(Response response) {
        StartWriting();
        if (response.sharedBody) {
            // Sent from the one copy, which the answer keeps while it goes.
            m_sharedBody = std::move(response.sharedBody);
            m_sharedResponse = HeadOf<http::span_body<const char>>(response);
            m_sharedResponse.body() = {m_sharedBody->data(), m_sharedBody->size()};
            m_sharedResponse.prepare_payload();
            return WriteSome(m_sharedSerializer.emplace(m_sharedResponse));
        }
        m_response = MessageOf(std::move(response));
        WriteSome(m_serializer.emplace(m_response));
    }

    // A piece at a time, counting what the system has been handed of it.
    template <class Serializer>
    void WriteSome(Serializer& serializer) {
        http::async_write_some(m_stream, serializer,
                               [self = shared_from_this(), &serializer](beast::error_code error, std::size_t bytes) {
                                   self->m_handed += bytes;
                                   if (!error && !serializer.is_done()) return self->WriteSome(serializer);
                                   self->m_isWriting = false;
                                   self->m_stream.socket().shutdown(tcp::socket::shutdown_send, error);
                                   self->WaitToClose();
                               });
    }

    // What the client has acknowledged: what the system was handed less what it still holds. The system's own count
    // of it is not to be had everywhere (an emulator gives none), and without it a client that reads steadily would
    // look as though it read nothing.
    std::uint64_t Acknowledged() {
        return m_handed - std::min(m_handed, BytesUnacknowledged(m_stream.socket().native_handle()));
    }

    // Once its answer has gone, a connection only waits for the client to close it, and makes room like one that has
    // not sent its request: else clients that ask once and stay would hold every place.
    void WaitToClose() {
        StopAnswering();
        if (m_isEvicted || !m_isAwaited || m_isWaitingToClose) return;
        m_waiting = m_admission->waiting.insert(m_admission->waiting.end(), weak_from_this());
        m_isWaitingToClose = true;
    }

    void StopWaitingToClose() {
        if (!m_isEvicted && std::exchange(m_isWaitingToClose, false)) m_admission->waiting.erase(m_waiting);
    }

    // From the first byte of an answer until the last has been handed to the system, the connection is among those
    // answering.
    void StartAnswering() {
        if (m_isEvicted || std::exchange(m_isAnswering, true)) return;
        m_answering = m_admission->answering.insert(m_admission->answering.end(), weak_from_this());
        m_answerBegan = Clock::now();
        HoldLittleUnsent(m_stream.socket().native_handle(), MostUnsentAnswerBytes);
    }

    void StopAnswering() {
        if (!m_isEvicted && std::exchange(m_isAnswering, false)) m_admission->answering.erase(m_answering);
    }

    // A write is bounded by how long its client goes without reading, or else by the time that it takes.
    void StartWriting() {
        StartAnswering();
        if (m_unreadAnswer.count() <= 0) return m_stream.expires_after(TransferTimeout);
        m_stream.expires_never();
        m_isWriting = true;
        if (std::exchange(m_isLooking, true)) return;
        m_acknowledged = Acknowledged();
        m_lastRead = Clock::now();
        LookLater();
    }

    void LookLater() {
        m_look.expires_after(
            std::clamp<std::chrono::milliseconds>(m_unreadAnswer / 4, std::chrono::milliseconds(50), LongestLook));
        // It keeps no connection that has nothing else under way.
        m_look.async_wait([weak = weak_from_this()](beast::error_code error) {
            const std::shared_ptr<Connection> self = weak.lock();
            if (!self) return;
            if (error) {
                self->m_isLooking = false;
            } else {
                self->Look();
            }
        });
    }

    // Until the client has all of what it was sent, or has read nothing of it for too long.
    void Look() {
        const int file = m_stream.socket().native_handle();
        const auto now = Clock::now();
        if (!m_stream.socket().is_open() || (!m_isWriting && BytesUnacknowledged(file) == 0)) {
            m_isLooking = false;
            return;
        }
        // The client is waited for only while something waits for it: what the listener has yet to hand to the system
        // is its own delay.
        const std::uint64_t unacknowledged = BytesUnacknowledged(file);
        if (const std::uint64_t acknowledged = Acknowledged(); acknowledged != m_acknowledged || unacknowledged == 0) {
            m_acknowledged = acknowledged;
            m_lastRead = now;
        }
        if (now - m_lastRead < m_unreadAnswer) return LookLater();
        m_isLooking = false;
        StopWaitingToClose();
        StopAnswering();
        m_isEvicted = true;
        ResetOnClose(file);
        beast::error_code ignored;
        m_stream.socket().close(ignored);
    }

    // One after the other, each once the one before has gone.
    void WriteParts() {
        StartWriting();
        asio::async_write(m_stream, asio::buffer(m_parts.front()),
                          [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                              self->m_handed += bytes;
                              self->m_isWriting = false;
                              self->m_parts.pop_front();
                              if (error) {
                                  self->m_parts.clear();
                                  self->StopAnswering();
                              } else if (!self->m_parts.empty()) {
                                  self->WriteParts();
                              } else if (self->m_isLastPartQueued) {
                                  self->m_stream.socket().shutdown(tcp::socket::shutdown_send, error);
                                  self->WaitToClose();
                              }
                          });
    }

    beast::tcp_stream m_stream;
    // What the client has read of the answer under way, and when it last read some.
    asio::steady_timer m_look;
    std::chrono::milliseconds m_unreadAnswer;
    bool m_isWriting = false;
    bool m_isLooking = false;
    // What the system has been handed of the answer, and what the client had acknowledged of it at the last look.
    std::uint64_t m_handed = 0;
    std::uint64_t m_acknowledged = 0;
    Clock::time_point m_lastRead;
    const HttpListener::Handler& m_handler;
    const HttpListener::SocketHandler& m_socketHandler;
    std::shared_ptr<Admission> m_admission;
    AdmissionTicket m_ticket;
    std::list<std::weak_ptr<Evictable>>::iterator m_waiting;
    bool m_isEvicted = false;
    std::size_t m_arrivingBytes = 0;
    // Of the request while it arrives: when the connection opened, how much has come, since when, and when the last of
    // it came.
    bool m_isArriving = false;
    Clock::time_point m_opened;
    std::uint64_t m_heardBytes = 0;
    Clock::time_point m_firstHeard;
    Clock::time_point m_lastHeard;
    beast::flat_buffer m_buffer;
    http::request_parser<http::string_body> m_parser;
    http::response<http::string_body> m_response;
    std::shared_ptr<const std::string> m_sharedBody;
    http::response<http::span_body<const char>> m_sharedResponse;
    std::optional<http::serializer<false, http::string_body>> m_serializer;
    std::optional<http::serializer<false, http::span_body<const char>>> m_sharedSerializer;
    std::array<char, 4096> m_discarded;
    std::atomic<bool> m_isAwaited = true;
    bool m_isWaitingToClose = false;
    bool m_isAnswering = false;
    std::list<std::weak_ptr<Evictable>>::iterator m_answering;
    Clock::time_point m_answerBegan;
    std::deque<std::string> m_parts;
    bool m_isLastPartQueued = false;
};

bool Admission::MakeRoom() {
    return EvictOldest(false) || EvictSlowest(false) || EvictOldest(true) || EvictSlowest(true);
}

bool Admission::EvictOldestOf(const std::string& network) {
    return EvictFirst(waiting, &network, true);
}

bool Admission::EvictOldest(bool evenJustOpened) {
    return EvictFirst(waiting, nullptr, evenJustOpened) || EvictFirst(quiet, nullptr, evenJustOpened);
}

bool Admission::EvictSlowest(bool evenJustBegun) {
    const Clock::time_point now = Clock::now();
    std::optional<Entries::iterator> slowest;
    std::shared_ptr<Evictable> evicted;
    std::pair<bool, double> slowestPace;
    for (auto entry = answering.begin(); entry != answering.end();) {
        const std::shared_ptr<Evictable> each = entry->lock();
        if (!each) {
            entry = answering.erase(entry);
            continue;
        }
        if (const std::pair pace{each->IsAnswerNew(now), each->BytesReadASecond(now)};
            (evenJustBegun || !pace.first) && (!slowest || pace < slowestPace)) {
            slowest = entry;
            slowestPace = pace;
            evicted = each;
        }
        ++entry;
    }
    if (!slowest) return false;
    answering.erase(*slowest);
    evicted->Evict();
    return true;
}

bool Admission::EvictFirst(Entries& list, const std::string* network, bool evenJustOpened) {
    const Clock::time_point now = Clock::now();
    for (auto entry = list.begin(); entry != list.end();) {
        const std::shared_ptr<Evictable> each = entry->lock();
        if (!each) {
            entry = list.erase(entry);
        } else if ((!network || each->Network() == *network) && !each->IsArrivingSteadily(now) &&
                   (evenJustOpened || !each->IsJustOpened(now))) {
            list.erase(entry);
            each->Evict();
            return true;
        } else {
            ++entry;
        }
    }
    return false;
}

void Admission::EvictHoldingMost(std::initializer_list<Entries*> lists, std::size_t (Evictable::*held)() const) {
    Entries* holder = nullptr;
    Entries::iterator most;
    std::size_t mostHeld = 0;
    for (Entries* list : lists) {
        for (auto entry = list->begin(); entry != list->end(); ++entry) {
            const std::shared_ptr<Evictable> each = entry->lock();
            if (const std::size_t amount = each ? (each.get()->*held)() : 0; amount > mostHeld) {
                mostHeld = amount;
                holder = list;
                most = entry;
            }
        }
    }
    if (!holder) return;
    const std::shared_ptr<Evictable> evicted = most->lock();
    holder->erase(most);
    evicted->Evict();
}

} // namespace

std::string ToWire(const Response& response) {
    std::ostringstream wire;
    wire << MessageOf(response);
    return std::move(wire).str();
}

struct HttpListener::Core {
    Handler handler;
    SocketHandler socketHandler;
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    asio::steady_timer pause{context};
    std::shared_ptr<Admission> admission = std::make_shared<Admission>();
    int maxConnections = 0;
    HttpListener::Bounds bounds;
    std::chrono::milliseconds backOff = FirstBackOff;
    int port = 0;
    std::thread thread;

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) return BackOff();
            backOff = FirstBackOff;
            beast::error_code unknown;
            const tcp::endpoint peer = socket.remote_endpoint(unknown);
            std::string network = unknown ? std::string() : NetworkOf(peer.address().to_string());
            // A connection beyond its network's bound takes the place of that network's longest idle one, and one
            // beyond the bound of all takes the place of the longest idle of all, or else of the slowest download; or
            // it is not kept.
            const int ofANetwork = bounds.connectionsOfANetwork;
            if ((ofANetwork > 0 && admission->OpenOf(network) >= ofANetwork && !admission->EvictOldestOf(network)) ||
                (admission->open >= maxConnections && !admission->MakeRoom())) {
                socket.close(error);
            } else {
                std::make_shared<Connection>(std::move(socket), handler, socketHandler, admission, std::move(network),
                                             bounds.unreadAnswer)
                    ->Read();
            }
            Accept();
        });
    }

    // Out of files, or some other failure to accept: an idle connection, or the slowest download, gives up its file,
    // and the next accept waits a while rather than failing again at once.
    void BackOff() {
        admission->MakeRoom();
        pause.expires_after(backOff);
        backOff = std::min(backOff * 2, LongestBackOff);
        pause.async_wait([this](beast::error_code error) {
            if (!error) Accept();
        });
    }
};

HttpListener::HttpListener(int port, Handler handler, SocketHandler socketHandler, int maxConnections,
                           const std::string& address, Bounds bounds)
    : m_core(std::make_unique<Core>()) {
    m_core->bounds = bounds;
    m_core->handler = std::move(handler);
    m_core->socketHandler = std::move(socketHandler);
    m_core->maxConnections = maxConnections > 0 ? maxConnections : ConnectionsThatFit();
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<unsigned short>(port));
        m_core->acceptor = tcp::acceptor(m_core->context, endpoint);
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot listen on " + address + " port " + std::to_string(port) + ": " + error.what());
    }
    m_core->port = m_core->acceptor.local_endpoint().port();
    m_core->Accept();
    m_core->thread = std::thread([core = m_core.get()] { core->context.run(); });
}

HttpListener::~HttpListener() {
    Stop();
}

int HttpListener::Port() const {
    return m_core->port;
}

bool HttpListener::HasUnsentSocketMessages() const {
    // Asked on the listener's own thread, where each earlier `Send` has queued its message by then.
    constexpr auto LongestWait = std::chrono::seconds(5);
    if (m_core->context.stopped()) return false;
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> told = answer->get_future();
    asio::post(m_core->context,
               [answer, admission = m_core->admission] { answer->set_value(admission->unsentBytes > 0); });
    return told.wait_for(LongestWait) == std::future_status::ready && told.get();
}

void HttpListener::Stop() {
    m_core->context.stop();
    if (m_core->thread.joinable()) m_core->thread.join();
}

} // namespace Server
