#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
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
        // Large enough to take at once whatever an answer left in the receive buffer before its close.
        static thread_local std::vector<char> buffer(1 << 16);
        if (recv(file, buffer.data(), buffer.size(), MSG_DONTWAIT) <= 0) return true;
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

// Clients that each ask for a file of 2.5 MB and read none of it: the system holds only a little of each, each is cut
// off once it has read nothing for the listener's while, and what the system held to send them is let go; one that
// reads slowly but steadily gets it whole.
TEST(HttpListenerTest, AnswersThatAreNeverReadAreCutOffAndWhatTheyHeldLetGo) {
    const auto file = std::make_shared<const std::string>(2'500'000, 'f');
    const Server::HttpListener listener(
        0,
        [file](Server::Request, std::shared_ptr<Server::Exchange> exchange) {
            exchange->Answer({.contentType = "application/octet-stream", .sharedBody = file});
        },
        {}, 0, Server::HttpListener::LoopbackAddress, {.unreadAnswer = 2s});
    const std::string asked = "GET /file HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const long pagesBefore = TcpMemoryPages();
    std::vector<int> readers;
    for (int index = 0; index < 150; ++index) {
        const int reader = ConnectToLoopback(listener.Port(), nullptr, 4096);
        ASSERT_GE(reader, 0);
        send(reader, asked.data(), asked.size(), MSG_NOSIGNAL);
        readers.push_back(reader);
    }
    // One that reads what has come every 0.4 s, at most 256 KB: some 600 KB a second, twice as long as the while in
    // all.
    const int steady = ConnectToLoopback(listener.Port(), nullptr, 256 << 10);
    send(steady, asked.data(), asked.size(), MSG_NOSIGNAL);
    // It reads on a thread of its own, so that the looks at what the system holds, which read every socket of the
    // machine, keep it waiting for no longer than its pace.
    std::string read;
    std::atomic<bool> ended = false;
    const auto began = std::chrono::steady_clock::now();
    std::thread reading([&] {
        std::vector<char> part(256 << 10);
        while (!ended && std::chrono::steady_clock::now() - began < 20s) {
            std::this_thread::sleep_for(400ms);
            const ssize_t got = recv(steady, part.data(), part.size(), MSG_DONTWAIT);
            if (got > 0) read.append(part.data(), static_cast<std::size_t>(got));
            if (got == 0 || (got < 0 && errno != EAGAIN)) ended = true;
        }
        ended = true;
    });
    long long heldAtMost = 0;
    long pagesAtMost = 0;
    while (!ended) {
        std::this_thread::sleep_for(200ms);
        heldAtMost = std::max(heldAtMost, BytesWaitingOnPort(listener.Port()));
        pagesAtMost = std::max(pagesAtMost, TcpMemoryPages());
    }
    reading.join();
    close(steady);
    const double readFor = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const long long heldAfter = BytesWaitingOnPort(listener.Port());
    const long pagesAfter = TcpMemoryPages();
    // A busy machine may come to the last of them a little late.
    const auto cutOff = std::ranges::count_if(readers, [](int reader) { return IsClosedByPeer(reader, 200ms); });
    for (const int reader : readers) {
        close(reader);
    }
    // Each holds a little of what it has yet to be sent, not the whole file.
    EXPECT_GT(heldAtMost, 150 * (16 << 10));
    EXPECT_LT(heldAtMost, 150 * (256 << 10));
    EXPECT_LT(heldAfter, 1 << 20);
    EXPECT_EQ(cutOff, 150);
    EXPECT_GT(readFor, 3);
    ASSERT_NE(read.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(read.size() - read.find("\r\n\r\n") - 4, file->size());
    std::printf(
        "150 answers of 2.5 MB never read: the listener's side held %lld MB at most and %lld KB once the "
        "while was over, %ld of 150 cut off; the system's TCP memory %ld, at most %ld and then %ld pages; a "
        "steady reader read %zu bytes in %.1f s\n",
        heldAtMost >> 20, heldAfter >> 10, static_cast<long>(cutOff), pagesBefore, pagesAtMost, pagesAfter, read.size(),
        readFor);
}

// An upload of 600 KB at 100 KB/s while silent connections come 200 a second, from its own address or from seven
// others: each newcomer takes the place of one that has said nothing, never of the request still arriving.
TEST(HttpListenerTest, ARequestArrivingSteadilyKeepsItsPlaceAmongSilentNewcomers) {
    for (const bool fromItsOwnAddress : {true, false}) {
        const Server::HttpListener listener(0,
                                            [](Server::Request request, std::shared_ptr<Server::Exchange> exchange) {
                                                exchange->Answer({.body = std::to_string(request.body.size())});
                                            },
                                            {}, 32, Server::HttpListener::LoopbackAddress,
                                            {.connectionsOfANetwork = 8});
        std::atomic<bool> uploading = true;
        std::atomic<int> opened = 0;
        std::thread crowd([&] {
            std::deque<int> files;
            for (int index = 0; uploading; ++index) {
                const std::string from = fromItsOwnAddress ? "127.0.0.1" : "127.0.0." + std::to_string(2 + index % 7);
                if (const int file = ConnectToLoopback(listener.Port(), from.c_str()); file >= 0) {
                    files.push_back(file);
                    ++opened;
                }
                for (; files.size() > 400; files.pop_front()) {
                    close(files.front());
                }
                std::this_thread::sleep_for(5ms);
            }
            for (const int file : files) {
                close(file);
            }
        });
        constexpr int Parts = 60;
        constexpr std::size_t PartBytes = 10'000;
        const int upload = ConnectToLoopback(listener.Port(), "127.0.0.1");
        ASSERT_GE(upload, 0);
        const std::string head =
            "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(Parts * PartBytes) +
            "\r\n\r\n";
        const std::string part(PartBytes, 'u');
        int partsSent = 0;
        for (bool sent = true; sent && partsSent < Parts; ++partsSent) {
            const std::string bytes = partsSent == 0 ? head + part : part;
            sent = send(upload, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
            std::this_thread::sleep_for(100ms);
        }
        const std::string answer = ReadAll(upload, 5s);
        close(upload);
        uploading = false;
        crowd.join();
        EXPECT_EQ(partsSent, Parts) << fromItsOwnAddress;
        EXPECT_THAT(answer, testing::EndsWith("\r\n\r\n" + std::to_string(Parts * PartBytes))) << fromItsOwnAddress;
        EXPECT_GT(opened, 500) << fromItsOwnAddress;
        std::printf(
            "An upload of %zu KB at 100 KB/s beside %d silent connections from %s: %d of %d parts sent, answered "
            "\"%s\"\n",
            Parts * PartBytes / 1000, opened.load(), fromItsOwnAddress ? "its own address" : "seven others", partsSent,
            Parts, answer.substr(answer.find_last_of('\n') + 1).c_str());
    }
}

// With every place held by a download whose client reads nothing, a client that has only just connected is given the
// while to send its request: a newcomer after it takes the place of a download, not its. One silent for longer is as
// idle as ever, and gives way before any download.
TEST(HttpListenerTest, AClientJustConnectedHasTheTimeToSendItsRequest) {
    const auto file = std::make_shared<const std::string>(2'500'000, 'f');
    const std::string download = "GET /file HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string ping = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // Closed by the listener, with a reset or without one, whatever waits unread.
    const auto isCut = [](int file) {
        pollfd wanted{.fd = file, .events = POLLRDHUP};
        return poll(&wanted, 1, 200) > 0 && (wanted.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    };
    for (const auto silentFor : {100ms, 2000ms}) {
        constexpr int Places = 8;
        const Server::HttpListener listener(
            0,
            [file](Server::Request request, std::shared_ptr<Server::Exchange> exchange) {
                if (request.target == "/ping") return exchange->Answer({.body = "ok"});
                exchange->Answer({.contentType = "application/octet-stream", .sharedBody = file});
            },
            {}, Places, Server::HttpListener::LoopbackAddress, {.unreadAnswer = 60s});
        std::vector<int> downloads;
        for (int index = 0; index < Places; ++index) {
            downloads.push_back(ConnectToLoopback(listener.Port(), nullptr, 4096));
            send(downloads.back(), download.data(), download.size(), MSG_NOSIGNAL);
        }
        // Until their answers are no longer new.
        std::this_thread::sleep_for(1500ms);
        const int game = ConnectToLoopback(listener.Port());
        std::this_thread::sleep_for(silentFor);
        const int newcomer = ConnectToLoopback(listener.Port(), nullptr, 4096);
        send(newcomer, download.data(), download.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(100ms);
        send(game, ping.data(), ping.size(), MSG_NOSIGNAL);
        const std::string answer = ReadAll(game, 2s);
        const auto cut = std::ranges::count_if(downloads, isCut);
        const bool justConnected = silentFor < 1s;
        EXPECT_EQ(answer.ends_with("\r\n\r\nok"), justConnected) << silentFor.count() << " ms";
        EXPECT_EQ(cut, justConnected ? 2 : 1) << silentFor.count() << " ms";
        std::printf(
            "A client silent for %lld ms among %d downloads that read nothing: answered \"%s\", %ld downloads cut\n",
            static_cast<long long>(silentFor.count()), Places, answer.ends_with("ok") ? "ok" : "",
            static_cast<long>(cut));
        for (const int each : downloads) {
            close(each);
        }
        close(game);
        close(newcomer);
    }
}

// One network holds only so many connections: a new one of its own takes the place of its oldest idle one, or is not
// kept once all of them are busy, while another network's is served as ever.
TEST(HttpListenerTest, OneNetworkHoldsOnlySoManyConnections) {
    std::mutex guard;
    std::vector<std::shared_ptr<Server::Exchange>> held;
    const Server::HttpListener listener(0,
                                        [&](Server::Request request, std::shared_ptr<Server::Exchange> exchange) {
                                            if (request.target != "/hold") return exchange->Answer({.body = "ok"});
                                            const std::scoped_lock lock(guard);
                                            held.push_back(std::move(exchange));
                                        },
                                        {}, 0, Server::HttpListener::LoopbackAddress, {.connectionsOfANetwork = 8});
    IdleCrowd idle;
    idle.Grow(listener.Port(), 8);
    EXPECT_EQ(Ping(listener.Port()), "ok");
    EXPECT_TRUE(IsClosedByPeer(idle.files.front(), 2s));

    std::vector<int> busy;
    const std::string hold = "GET /hold HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (int index = 0; index < 8; ++index) {
        busy.push_back(ConnectToLoopback(listener.Port()));
        send(busy.back(), hold.data(), hold.size(), MSG_NOSIGNAL);
    }
    for (int wait = 0; wait < 100 &&
                       [&] {
                           const std::scoped_lock lock(guard);
                           return held.size() < 8;
                       }();
         ++wait) {
        std::this_thread::sleep_for(20ms);
    }
    const int refused = ConnectToLoopback(listener.Port());
    EXPECT_TRUE(IsClosedByPeer(refused, 2s));
    close(refused);
    const int other = ConnectToLoopback(listener.Port(), "127.0.0.2");
    ASSERT_GE(other, 0);
    const std::string ping = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    send(other, ping.data(), ping.size(), MSG_NOSIGNAL);
    EXPECT_THAT(ReadAll(other, 2s), testing::HasSubstr("ok"));
    close(other);
    for (const int file : busy) {
        EXPECT_FALSE(IsClosedByPeer(file, 0ms));
        close(file);
    }
    const std::scoped_lock lock(guard);
    held.clear();
}

// An IPv6 address stands for its /64, which one household or machine holds whole; an IPv4 address for itself.
TEST(HttpListenerTest, AnIpv6AddressStandsForItsNetwork) {
    const std::pair<const char*, const char*> cases[] = {
        {"2001:db8:1:2:aaaa::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"192.0.2.7", "192.0.2.7"},
        {"not an address", "not an address"},
    };
    for (const auto& [address, network] : cases) {
        EXPECT_EQ(Server::NetworkOf(address), network) << address;
    }
}

} // namespace
