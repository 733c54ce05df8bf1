#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "server/http/HttpListener.h"
#include "support/Loopback.h"

namespace {

using namespace std::chrono_literals;

// What arrives before the other side closes, or before the time is up.
std::string ReadAll(int file, std::chrono::milliseconds within) {
    std::string bytes;
    const auto end = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < end) {
        pollfd wanted{.fd = file, .events = POLLIN};
        if (poll(&wanted, 1, 50) <= 0) continue;
        char buffer[4096];
        const ssize_t read = recv(file, buffer, sizeof buffer, 0);
        if (read <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(read));
    }
    return bytes;
}

// The body of the answer to a ping, asked as the game would, or nothing when none came in time.
std::string Ping(int port) {
    int file = ConnectToLoopback(port);
    // Out of files, this side may have to wait for one as well.
    for (int attempt = 0; attempt < 100 && file < 0; ++attempt) {
        std::this_thread::sleep_for(20ms);
        file = ConnectToLoopback(port);
    }
    if (file < 0) return {};
    const std::string request = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    send(file, request.data(), request.size(), MSG_NOSIGNAL);
    const std::string answer = ReadAll(file, 5s);
    close(file);
    const std::size_t body = answer.find("\r\n\r\n");
    return body == std::string::npos ? std::string() : answer.substr(body + 4);
}

// Whether the other side closes the connection within the time, whatever it sent before.
bool IsClosedByPeer(int file, std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    do {
        pollfd wanted{.fd = file, .events = POLLIN};
        if (poll(&wanted, 1, 10) <= 0) continue;
        char buffer[512];
        if (recv(file, buffer, sizeof buffer, MSG_DONTWAIT) <= 0) return true;
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

Server::HttpListener::Handler AnswersOk() {
    return [](Server::Request, std::shared_ptr<Server::Exchange> exchange) { exchange->Answer({.body = "ok"}); };
}

// Connections that say nothing until the listener closes them.
struct IdleCrowd {
    std::vector<int> files;

    void Grow(int port, int count) {
        for (int index = 0; index < count; ++index) {
            const int file = ConnectToLoopback(port);
            if (file < 0) return;
            files.push_back(file);
        }
    }
    ~IdleCrowd() {
        for (const int file : files) {
            close(file);
        }
    }
};

TEST(HttpListenerTest, IdleConnectionsBeyondTheBoundMakeRoomForARealRequest) {
    Server::HttpListener listener(0, AnswersOk(), {}, 32);
    IdleCrowd crowd;
    crowd.Grow(listener.Port(), 100);
    ASSERT_EQ(crowd.files.size(), 100u);
    EXPECT_EQ(Ping(listener.Port()), "ok");
    // The oldest went to make room, and the newest are left until they have waited too long.
    EXPECT_TRUE(IsClosedByPeer(crowd.files.front(), 2s));
    EXPECT_FALSE(IsClosedByPeer(crowd.files.back(), 0ms));
}

// A socket that has said nothing yet is as idle as a connection without a request.
TEST(HttpListenerTest, SilentSocketsMakeRoomForARealRequestToo) {
    Server::HttpListener listener(
        0, AnswersOk(), [](Server::Request, std::shared_ptr<Server::ServerSocket>) {}, 32);
    IdleCrowd crowd;
    crowd.Grow(listener.Port(), 40);
    const std::string upgrade =
        "GET /chat HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
        "Sec-WebSocket-Version: 13\r\n\r\n";
    for (const int file : crowd.files) {
        send(file, upgrade.data(), upgrade.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(Ping(listener.Port()), "ok");
    const auto closed = std::ranges::count_if(crowd.files, [](int file) { return IsClosedByPeer(file, 10ms); });
    EXPECT_GE(closed, 9);
}

// With no file left for a connection, the listener gives one up that only waits, and so still answers. The crowd
// comes from another process, as it would.
TEST(HttpListenerTest, OutOfFilesTheListenerStillAnswers) {
    // The sanitizers check a virtual call through a pipe the first time that they meet its type, which a process out
    // of files cannot open, and then report the call as made on no object. A listener that has answered and evicted
    // once has met them all.
    {
        Server::HttpListener bounded(0, AnswersOk(), {}, 1);
        IdleCrowd idle;
        idle.Grow(bounded.Port(), 2);
        ASSERT_TRUE(IsClosedByPeer(idle.files.front(), 2s));
        ASSERT_EQ(Ping(bounded.Port()), "ok");
    }
    Server::HttpListener listener(0, AnswersOk(), {}, 100'000);
    int go[2];
    int ready[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(ready), 0);
    const pid_t crowd = fork();
    ASSERT_GE(crowd, 0);
    if (crowd == 0) {
        close(go[1]);
        close(ready[0]);
        char byte = 0;
        if (read(go[0], &byte, 1) != 1) _exit(1);
        for (int index = 0; index < 300; ++index) {
            ConnectToLoopback(listener.Port());
        }
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        // Until the test is over.
        static_cast<void>(read(go[0], &byte, 1));
        _exit(0);
    }
    close(go[0]);
    close(ready[1]);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    const auto open = static_cast<rlim_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
    rlimit lowered = saved;
    lowered.rlim_cur = std::min(saved.rlim_max, open + 40);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    char byte = 0;
    ASSERT_EQ(write(go[1], &byte, 1), 1);
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(Ping(listener.Port()), "ok");

    setrlimit(RLIMIT_NOFILE, &saved);
    close(go[1]);
    close(ready[0]);
    int status = 0;
    waitpid(crowd, &status, 0);
}

} // namespace
