#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/kit/Session.h"
#include "engine/base/Files.h"
#include "engine/net/Http.h"
#include "programs/common/GameHost.h"
#include "server/LocalServer.h"
#include "support/EngineTest.h"

// A run of the engine beside a real local server, with no game on top.
class ServerTest : public EngineTest {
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

    TemporaryFolder m_serverData;
    std::optional<Server::LocalServer> m_server;
};
