#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/kit/Session.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/net/Http.h"
#include "engine/net/WebSocket.h"
#include "programs/common/GameHost.h"
#include "server/LocalServer.h"
#include "support/EngineTest.h"

// A run of the engine beside a real local server, with no game on top.
class ServerTest : public EngineTest {
public:
    // How many times as long as on the machine that the bounds of time were set on this run takes, and at least 1: the
    // processor's time of reading a fixed JSON text against what it took there, measured once a run. An emulator is
    // some five to twenty times slower, and a bound of time multiplied by it holds there as it does natively, where
    // it stays as it was. The game's tests bound their time by it too.
    static double Slowness();

protected:
    ServerTest();
    ~ServerTest() override;

    // Stops the server and starts another on the same data, serving the asset build's files or those of a folder.
    void RestartServer(const std::string& servedFolder = ServedFolder());
    std::string Control(const std::string& line);

    Skerry::IdentitySessionParameters Parameters() const;
    // A session of a newly registered player.
    std::unique_ptr<Skerry::Session> Register();

    // Runs frames and the kit until the condition holds.
    void Await(const std::function<bool()>& isDone);
    HttpResponse Send(const std::string& method, const std::string& path, const std::string& body = {},
                      const HttpFields& headers = {});

    // An answer still to come, and how long it took once it has.
    struct Pending {
        std::optional<HttpResponse> response;
        double seconds = 0;
    };
    // Sends without waiting, so that several requests are under way at once.
    std::shared_ptr<Pending> SendLater(const std::string& method, const std::string& path, const std::string& body = {},
                                       const HttpFields& headers = {});

    // What a team chat socket has heard.
    struct Heard {
        bool opened = false;
        std::vector<Json> messages;
        int closedWith = 0;

        bool HasHeard(const char* type) const;
    };

    // The socket is not among what the frames wait for, so it is given real time, ten seconds times the slowness.
    void AwaitSocket(const std::function<bool()>& isDone);
    // A chat socket on the team's channel, started with the chat token, asking for that many of the newest messages.
    std::pair<std::shared_ptr<WebSocket>, std::shared_ptr<Heard>> OpenChat(const std::string& channel,
                                                                           const std::string& token,
                                                                           int messageCount = 10);

    TemporaryFolder m_serverData;
    // The server's clock at the next restart; unset, the system's.
    std::function<std::int64_t()> m_serverClock;
    // The server's limits at the next restart.
    Server::ServerLimits m_serverLimits;
    std::optional<Server::LocalServer> m_server;
};
