#include "support/ServerTest.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "backend/kit/Application.h"
#include "backend/settings/BuildSettings.h"
#include "config/build/ServerAddress.h"
#include "engine/base/Strings.h"
#include "engine/net/Network.h"

ServerTest::ServerTest() {
    RestartServer();
}

ServerTest::~ServerTest() {
    ServerAddress::Set("");
}

void ServerTest::RestartServer(const std::string& servedFolder) {
    m_server.reset();
    m_server.emplace(Server::ServerOptions{.dataFolder = m_serverData.Path(),
                                           .servedFolder = servedFolder,
                                           .clock = m_serverClock,
                                           .limits = m_serverLimits});
    ServerAddress::Set(m_server->Url());
}

double ServerTest::Slowness() {
    // The median of five readings of 20,000 small records, in this thread's own processor time: 0.022 s in the dev
    // build on a busy x86-64 machine of 15 cores, where the bounds were set, and a little more is allowed there.
    constexpr double Native = 0.025;
    static const double slowness = [] {
        std::string text = "[";
        for (int index = 0; index < 20'000; ++index) {
            const std::string number = std::to_string(index);
            text += (index ? ",{" : "{") + std::string(R"("id": "player)") + number + R"(", "tag": "T)" + number +
                    R"(", "nick": "Someone", "avatar": 1, "level": 46})";
        }
        text += "]";
        const auto threadSeconds = [] {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
        };
        std::vector<double> seconds;
        for (int time = 0; time < 5; ++time) {
            const double began = threadSeconds();
            Json::Parse(text);
            seconds.push_back(threadSeconds() - began);
        }
        std::ranges::sort(seconds);
        return std::max(1.0, seconds[2] / Native);
    }();
    return slowness;
}

std::string ServerTest::Control(const std::string& line) {
    return m_server->Control(Strings::Split(line, " "));
}

Skerry::IdentitySessionParameters ServerTest::Parameters() const {
    return {.ServerUrl = ServerAddress::Backend(),
            .ClientId = std::string(BuildSettings::ClientId()),
            .ClientSecret = std::string(BuildSettings::ClientSecret())};
}

std::unique_ptr<Skerry::Session> ServerTest::Register() {
    auto session = std::make_unique<Skerry::Session>(Parameters());
    session->RegisterPlayer([] {}, [] { FAIL() << "The player was not registered"; });
    Await([&] { return session->IsInitialized(); });
    return session;
}

void ServerTest::Await(const std::function<bool()>& isDone) {
    constexpr int MaxFrames = 3000;
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == MaxFrames) throw std::runtime_error("What the test waits for did not happen");
        while (Network::IsBusy()) {
            Network::Wait(1);
        }
        RunFrames();
        Skerry::Application::Update();
    }
}

HttpResponse ServerTest::Send(const std::string& method, const std::string& path, const std::string& body,
                              const HttpFields& headers) {
    HttpRequest request = HttpRequest::WithJson(method, m_server->Url() + path, body);
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    const auto transfer = Http::Send(std::move(request), Owner::Run());
    Await([&] { return transfer->IsDone(); });
    return transfer->Response();
}

std::shared_ptr<ServerTest::Pending> ServerTest::SendLater(const std::string& method, const std::string& path,
                                                           const std::string& body, const HttpFields& headers) {
    HttpRequest request = HttpRequest::WithJson(method, m_server->Url() + path, body);
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    auto pending = std::make_shared<Pending>();
    Http::Send(std::move(request), Owner::Run(),
               [pending, began = std::chrono::steady_clock::now()](const HttpResponse& response) {
                   pending->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
                   pending->response = response;
               });
    return pending;
}

bool ServerTest::Heard::HasHeard(const char* type) const {
    return std::ranges::any_of(messages, [type](const Json& message) { return message["type"] == type; });
}

void ServerTest::AwaitSocket(const std::function<bool()>& isDone) {
    const double ticks = 5000 * Slowness();
    for (int tick = 0; tick < ticks && !isDone(); ++tick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        RunFrames();
    }
    ASSERT_TRUE(isDone());
}

std::pair<std::shared_ptr<WebSocket>, std::shared_ptr<ServerTest::Heard>> ServerTest::OpenChat(
    const std::string& channel, const std::string& token, int messageCount) {
    auto heard = std::make_shared<Heard>();
    auto socket = WebSocket::Connect(
        {.url = "ws" + m_server->Url().substr(4) + "/game/chat",
         .headers = {{"Kestrom-Vorn-Channel-Id", channel}},
         .onOpened = [heard] { heard->opened = true; },
         .onMessage = [heard](const std::string& text) { heard->messages.push_back(Json::Parse(text)); },
         .onClosed = [heard](int code, const std::string&) { heard->closedWith = code; }},
        Owner::Run());
    AwaitSocket([heard] { return heard->opened || heard->closedWith != 0; });
    socket->Send(Json::Object({{"type", "StartChat"}, {"chatToken", token}, {"messageCount", messageCount}}).Dump());
    return std::pair(socket, heard);
}
