#include "support/ServerTest.h"

#include "backend/kit/Application.h"
#include "backend/settings/BuildSettings.h"
#include "backend/settings/ServerAddress.h"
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
    m_server.emplace(Server::ServerOptions{m_serverData.Path(), servedFolder});
    ServerAddress::Set(m_server->Url());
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
