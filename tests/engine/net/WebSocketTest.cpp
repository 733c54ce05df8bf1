/*
 * Runs the engine's WebSocket client against a Beast server on a second thread, over loopback. The
 * client's callbacks append what they are told to one list, and the tests pump network and engine
 * frames until it is long enough, then compare it whole, so order and extras count too. The
 * server's farewell is read only after the join.
 */
#include "engine/net/WebSocket.h"

#include <thread>

#include <gtest/gtest.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/net/Network.h"
#include "engine/scene/Engine.h"

namespace {

namespace beast = boost::beast;
using Tcp = boost::asio::ip::tcp;

// Greets with the client's channel header, in two fragments, and then echoes. Returns the client's reason for closing.
std::string Echo(Tcp::acceptor& acceptor) {
    beast::websocket::stream<Tcp::socket, false> stream(acceptor.accept());
    beast::flat_buffer buffer;
    beast::websocket::request_type request;
    // The request is read by hand so that its Channel header is still there to quote once accept()
    // has answered the handshake.
    beast::http::read(stream.next_layer(), buffer, request);
    stream.accept(request);
    stream.write_some(false, boost::asio::buffer(std::string("welcome to ")));
    stream.write_some(true, boost::asio::buffer(std::string(request["Channel"])));
    for (boost::system::error_code error; stream.read(buffer, error), !error; buffer.clear())
        stream.write(buffer.data());
    return std::to_string(stream.reason().code) + " " + stream.reason().reason.c_str();
}

class WebSocketTest : public testing::Test {
protected:
    std::shared_ptr<WebSocket> Connect(const std::string& url) {
        return WebSocket::Connect(
            {.url = url,
             .headers = {{"Channel", "7"}},
             .onOpened = [this] { m_heard.push_back("open"); },
             .onMessage = [this](const std::string& text) { m_heard.push_back(text); },
             .onClosed = [this](int code, const std::string&) { m_heard.push_back(std::to_string(code)); }},
            Owner::Run());
    }

    // Gives up after 600 frames, so a callback that never comes leaves a short list and not an
    // endless loop.
    void RunUntilHeard(std::size_t count) {
        for (int frame = 0; frame < 600 && m_heard.size() < count; ++frame) {
            Network::Wait(20);
            m_engine.RunFrame();
        }
    }

    std::vector<std::string> m_heard;
    Engine m_engine;
};

} // namespace

TEST_F(WebSocketTest, ExchangesWholeMessagesInOrderAndClosesWithAReason) {
    boost::asio::io_context io;
    // Port 0 has the system pick a free port. The acceptor listens from here on, so the client may
    // connect before the thread accepts.
    Tcp::acceptor acceptor(io, {boost::asio::ip::address_v4::loopback(), 0});
    std::string farewell;
    std::thread server([&] { farewell = Echo(acceptor); });

    const auto socket = Connect("ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/chat");
    // Refused before the opening, and not queued either: the echo list below has no trace of it.
    EXPECT_FALSE(socket->Send("too early"));
    RunUntilHeard(2);
    socket->Send("one");
    socket->Send("two");
    RunUntilHeard(4);
    socket->Close(WebSocket::PolicyViolation, "enough");
    RunUntilHeard(5);
    server.join();

    EXPECT_EQ(m_heard, (std::vector<std::string>{"open", "welcome to 7", "one", "two", "1008"}));
    EXPECT_EQ(farewell, "1008 enough");
}

TEST_F(WebSocketTest, AConnectionThatCannotOpenReportsOnlyItsClose) {
    // Each of the four must end in 1006, the code for a connection that ended without a close
    // frame.
    for (const char* url : {"ws://127.0.0.1:1", "wss://127.0.0.1:1", "http://127.0.0.1", "nonsense"})
        Connect(url);
    RunUntilHeard(4);
    EXPECT_EQ(m_heard, std::vector<std::string>(4, "1006"));
}
