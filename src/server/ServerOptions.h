#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Server {

// What the server lets each player do, each one a setting of slingcart-server.
struct ServerLimits {
    // The least time in which a level can be played, the next one loaded and won: no player wins the levels of the
    // events faster, over any stretch of time.
    double shortestLevelSeconds = 4;
    // New accounts that one address (of IPv6, one /64) may make in a minute: a household or a school behind one address
    // makes a few, a script that needs only the secret every copy of the game holds makes them by the thousand.
    int accountsPerAddressAMinute = 20;
    // Connections and chat sockets that one address (of IPv6, one /64) may hold open at once. A player's game holds a
    // chat socket and now and then a request or a download; a script holds as many as it is let.
    int connectionsPerAddress = 64;
    // How long an answer may go with nothing of it read before its connection is cut: the system's buffers hold some
    // of an answer for a client that never reads it, as long as the connection stays.
    double unreadAnswerSeconds = 10;
    // What one account keeps of the game logs that it sends, the newest whole, a request's most; the oldest give way.
    double accountLogMegabytes = 8;
    // What one account keeps of the logs that its testers' console sends, each with a screenshot, its newest chunks;
    // the oldest give way.
    double accountTestersLogMegabytes = 8;
    // What the whole server keeps of the game logs, and of the analytics events, of every player: past each, the oldest
    // go first, whoever sent them.
    double gameLogMegabytes = 512;
    double analyticsMegabytes = 128;
    double testersLogMegabytes = 128;
    // What the whole server keeps of everyone's reports of other players, and of everyone's support requests: past
    // each, the oldest go first, whoever sent them.
    double reportsMegabytes = 32;
    double supportMegabytes = 32;
    // What the user values of every player hold in all, past which no player's grow beyond the few kilobytes that each
    // may always keep. They are a player's own state, so none of them gives way: the operation is refused.
    double userValuesMegabytes = 64;
};

struct ServerOptions {
    std::string dataFolder;
    // The asset build's served copy. Its files are public; those in its sub-folder "server" are only read here.
    std::string servedFolder;
    // 0 picks a free one.
    int port = 0;
    // What it listens on: the loopback address keeps it to this machine's own programs.
    std::string address = "127.0.0.1";
    // Milliseconds since 1970, asked on the server's thread. Empty means the system clock.
    std::function<std::int64_t()> clock;
    // Where ids, tokens and every other draw come from: empty is the system's random source, as a server for players
    // needs; a seed makes them the same on every run, for a game played from a script.
    std::optional<std::uint64_t> seed;
    ServerLimits limits;
};

} // namespace Server
