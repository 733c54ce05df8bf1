#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "programs/common/LaunchOptions.h"
#include "server/ServerOptions.h"

class Engine;
struct EngineOptions;

namespace Server {
class LocalServer;
}

// What a run of the game needs around it: its data folder, its server and its screen. These outlast the runs.
class GameHost {
public:
    // Of `builtInServer`, the local server started when the options name no other, only the port, the clock and the
    // seed are taken; a port that is taken gives way to a free one, with a warning.
    explicit GameHost(LaunchOptions options, Server::ServerOptions builtInServer = {});
    ~GameHost();

    // A run with no scene yet, so that the program can set up the device before `Boot`.
    std::unique_ptr<Engine> BeginRun(const EngineOptions& engineOptions, std::uint64_t seed) const;
    // Loads the game's first scene.
    static void Boot();

    // Later runs keep their saves in this sub-folder of the data folder, as if they were on another device.
    void UseDevice(const std::string& name) const;
    void SetOffline(bool offline);
    // For later runs; as in `DeviceProfile`.
    void SetSignInNetwork(std::string network, bool hasAccount = true) {
        m_signInNetwork = std::move(network);
        m_hasAccount = hasAccount;
    }

    // Null when the game talks to a server elsewhere.
    Server::LocalServer* GetServer() const { return m_server.get(); }

private:
    void Connect();

    LaunchOptions m_options;
    std::optional<std::string> m_signInNetwork;
    bool m_hasAccount = true;
    Server::ServerOptions m_builtInServer;
    std::unique_ptr<Server::LocalServer> m_server;
};

// Where the asset build left the files that the local server hands out.
std::string ServedFolder();
