#include "server/http/HttpListener.h"

#include <atomic>
#include <deque>
#include <sstream>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

constexpr std::uint64_t MaxBodyBytes = 8 << 20;
constexpr std::chrono::seconds TransferTimeout{30};

http::response<http::string_body> MessageOf(Response response) {
    http::response<http::string_body> message;
    message.result(static_cast<unsigned>(response.status));
    message.set(http::field::content_type, response.contentType);
    message.keep_alive(false);
    message.body() = std::move(response.body);
    message.prepare_payload();
    return message;
}

class Connection final : public Exchange, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const HttpListener::Handler& handler)
        : m_stream(std::move(socket)), m_handler(handler) {}

    void Read() {
        m_parser.body_limit(MaxBodyBytes);
        m_stream.expires_after(TransferTimeout);
        http::async_read(m_stream, m_buffer, m_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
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
    void OnRead(beast::error_code error) {
        if (error == http::error::end_of_stream || error == beast::error::timeout) return;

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
        auto message = m_parser.release();
        Request request{.method = message.method_string(), .target = message.target()};
        request.body = std::move(message.body());
        for (const auto& field : message) {
            std::string name = field.name_string();
            for (char& letter : name) {
                letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            }
            request.headers[name] = field.value();
        }
        return request;
    }

    // Reading on tells us when the client gives up, and lets a client that is still sending receive its refusal.
    void DrainUntilClosed() {
        m_stream.socket().async_read_some(asio::buffer(m_discarded),
                                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                                              if (error) {
                                                  self->m_isAwaited = false;
                                              } else {
                                                  self->DrainUntilClosed();
                                              }
                                          });
    }

    void Write(Response response) {
        m_response = MessageOf(std::move(response));
        m_stream.expires_after(TransferTimeout);
        http::async_write(m_stream, m_response, [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->m_stream.socket().shutdown(tcp::socket::shutdown_send, error);
        });
    }

    // One after the other, each once the one before has gone.
    void WriteParts() {
        m_stream.expires_after(TransferTimeout);
        asio::async_write(m_stream, asio::buffer(m_parts.front()),
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              self->m_parts.pop_front();
                              if (error) {
                                  self->m_parts.clear();
                              } else if (!self->m_parts.empty()) {
                                  self->WriteParts();
                              } else if (self->m_isLastPartQueued) {
                                  self->m_stream.socket().shutdown(tcp::socket::shutdown_send, error);
                              }
                          });
    }

    beast::tcp_stream m_stream;
    const HttpListener::Handler& m_handler;
    beast::flat_buffer m_buffer;
    http::request_parser<http::string_body> m_parser;
    http::response<http::string_body> m_response;
    std::array<char, 4096> m_discarded;
    std::atomic<bool> m_isAwaited = true;
    std::deque<std::string> m_parts;
    bool m_isLastPartQueued = false;
};

} // namespace

std::string ToWire(const Response& response) {
    std::ostringstream wire;
    wire << MessageOf(response);
    return std::move(wire).str();
}

struct HttpListener::Core {
    Handler handler;
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    int port = 0;
    std::thread thread;

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (!error) std::make_shared<Connection>(std::move(socket), handler)->Read();
            Accept();
        });
    }
};

HttpListener::HttpListener(int port, Handler handler) : m_core(std::make_unique<Core>()) {
    m_core->handler = std::move(handler);
    const tcp::endpoint loopback(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
    m_core->acceptor = tcp::acceptor(m_core->context, loopback);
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

void HttpListener::Stop() {
    m_core->context.stop();
    if (m_core->thread.joinable()) m_core->thread.join();
}

} // namespace Server
