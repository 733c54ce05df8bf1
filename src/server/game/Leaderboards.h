#pragma once

#include <string>
#include <vector>

#include "server/http/HttpMessages.h"

namespace Server {

class Accounts;
class Host;

// The saga leaderboards at /game/players/top (and /game/variant/players/top): the players by saga progress, best
// first, among everyone (?global=true) or among those within a few levels of the asking player. Simulated players
// fill the boards, so that a new player is never alone on them.
class Leaderboards {
public:
    static constexpr std::size_t ListedPlayers = 50;
    // The board of those near the player takes these many levels either side.
    static constexpr int NearbyLevels = 10;

    Leaderboards(Host& host, Accounts& accounts);

    struct Entry {
        std::string tag;
        std::string nick;
        int avatar = 0;
        int sagaLevel = 1;
    };

private:
    // Whether the first stands before the second on a board.
    static bool Ranks(const Entry& first, const Entry& second);
    Response Top(const Request& request);

    Host& m_host;
    Accounts& m_accounts;
    std::vector<Entry> m_simulated;
};

} // namespace Server
