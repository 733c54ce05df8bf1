#include <csignal>

#include <CLI/CLI.hpp>

#include "engine/device/Folders.h"
#include "programs/common/GameHost.h"
#include "server/LocalServer.h"

int main(int argc, char** argv) {
    constexpr int DefaultPort = 8470;
    Server::ServerOptions options{Folders::UserDataFolder("slingcart-server"), ServedFolder(), DefaultPort};
    CLI::App app("Slingcart's backend and game server, on the loopback address, for any number of players.");
    app.add_option("--data-dir", options.dataFolder, "Where the players are kept");
    app.add_option("--port", options.port, "0 picks a free one")->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's thread starts, so that only this one receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const Server::LocalServer server(options);
        fmt::print("Serving. Join with: ./play --server {}\n", server.Url());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
