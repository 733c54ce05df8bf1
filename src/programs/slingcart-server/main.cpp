/*
 * Runs the server as a program until SIGINT or SIGTERM arrives. The command line overwrites the
 * defaults in `options`, a LocalServer built from them serves in the background, and this thread
 * prints how to join and then sleeps in sigwait. Leaving the try block, after a signal or through
 * an exception, destroys the server. The exit code is 0 after a signal and 1 after an exception.
 */
#include <csignal>

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "programs/common/GameHost.h"
#include "server/LocalServer.h"

int main(int argc, char** argv) {
    constexpr int DefaultPort = 8470;
    // Filled by position, and before the options below are registered: each one is bound to its
    // field, which keeps the value from here unless the command line names it.
    Server::ServerOptions options{Folders::UserDataFolder("slingcart-server"), ServedFolder(), DefaultPort};
    CLI::App app("Slingcart's backend and game server, for any number of players.");
    app.add_option("--data-dir", options.dataFolder, "Where the players are kept");
    // With 0 the real port is known only once the server listens, which is why the messages below
    // take it from server.Url().
    app.add_option("--port", options.port, "0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--host", options.address,
                   "The address to listen on: 127.0.0.1 keeps to this machine, another serves whoever can reach it, "
                   "0.0.0.0 every address of the machine")
        ->capture_default_str();
    // capture_default_str copies the field's value into the help text at the moment of the call,
    // so a default changed after this point would not show there.
    app.add_option("--shortest-level-seconds", options.limits.shortestLevelSeconds,
                   "The least time between two levels of the events that a player wins")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--accounts-a-minute", options.limits.accountsPerAddressAMinute,
                   "New accounts that one address (of IPv6, one /64) may make in a minute, 0 for any number")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--connections-an-address", options.limits.connectionsPerAddress,
                   "Connections and chat sockets that one address may hold at once, 0 for any number")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--unread-answer-seconds", options.limits.unreadAnswerSeconds,
                   "How long an answer may go with nothing of it read before its connection is cut, 0 for ever")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--account-log-mb", options.limits.accountLogMegabytes,
                   "What one account keeps of its game logs, its newest whole")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--account-testers-log-mb", options.limits.accountTestersLogMegabytes,
                   "What one account keeps of its testers' logs, its newest chunks")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--game-log-mb", options.limits.gameLogMegabytes,
                   "What the server keeps of everyone's game logs, the oldest going first")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--analytics-mb", options.limits.analyticsMegabytes,
                   "What the server keeps of everyone's analytics events, the oldest going first")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--testers-log-mb", options.limits.testersLogMegabytes,
                   "What the server keeps of everyone's testers' logs, the oldest going first")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--reports-mb", options.limits.reportsMegabytes,
                   "What the server keeps of everyone's reports of other players, the oldest going first")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--support-mb", options.limits.supportMegabytes,
                   "What the server keeps of everyone's support requests, the oldest going first")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--user-values-mb", options.limits.userValuesMegabytes,
                   "What everyone's user values hold in all, past which none grows beyond a few kilobytes")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    // Returns from main on a bad argument and after --help, so neither of them touches the data
    // folder.
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's thread starts, so that only this one receives them.
    sigset_t stopSignals;
    // The set starts out uninitialised and has to be emptied before signals are added to it.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A blocked signal stays pending: Ctrl+C during a slow start is kept until sigwait takes it,
    // and the server is then destroyed in the usual way.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        Server::LocalServer server(options);
        const std::string url = server.Url();
        // A device that played on another database is refused its session here, which this explains.
        if (server.HoldsNoPlayer()) {
            fmt::print(stderr,
                       "The database {} holds no player: every session begun on another database is refused here as "
                       "ended\n",
                       Files::Join(options.dataFolder, "server.sqlite"));
        }
        // Three cases by what another machine can use: a loopback address serves this one alone, a
        // wildcard has no single address to print, and another address is printed as given.
        if (options.address.starts_with("127.") || options.address == "::1") {
            fmt::print("Serving. Join with: ./play --server {}\n", url);
        } else if (options.address == "0.0.0.0" || options.address == "::") {
            fmt::print(
                "Serving whoever can reach this machine. Join with: ./play --server http://ADDRESS:{}, with "
                "one of its addresses\n",
                url.substr(url.rfind(':') + 1));
        } else {
            fmt::print("Serving whoever can reach {}. Join with: ./play --server {}\n", options.address, url);
        }
        // Output into a pipe or a file is buffered, and sigwait may block for days: without the
        // flush a script waiting for the address would not see it.
        std::fflush(stdout);
        int received = 0;
        // Which signal came makes no difference. The end of this block runs the server's
        // destructor.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
