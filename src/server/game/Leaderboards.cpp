#include "server/game/Leaderboards.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"

namespace Server {
namespace {

constexpr int SimulatedPlayers = 120;
constexpr int HighestLevel = 46;

// Two halves of a name, which together make every simulated player's own.
constexpr const char* Firsts[] = {"Wren",  "Bramble", "Pip",     "Hazel",  "Rook",   "Clover",  "Finch",
                                  "Tansy", "Moss",    "Juniper", "Sorrel", "Bryn",   "Thistle", "Marigold",
                                  "Quill", "Fern",    "Barley",  "Otter",  "Linden", "Poppy"};
constexpr const char* Lasts[] = {"", "Hollow", "Brook", "Field", "Thorn", "Meadow", "Stone"};

std::vector<Leaderboards::Entry> Simulated() {
    std::vector<Leaderboards::Entry> players;
    constexpr int firsts = static_cast<int>(std::size(Firsts));
    constexpr int lasts = static_cast<int>(std::size(Lasts));
    for (int index = 0; index < SimulatedPlayers; ++index) {
        const std::string first = Firsts[(index * 7) % firsts];
        const std::string last = Lasts[(index / firsts + index) % lasts];
        players.push_back({Format("ZL{0}", 100 + index), last.empty() ? first : first + " " + last, 1 + index % 7,
                           std::max(1, HighestLevel - (index * index) / 300)});
    }
    return players;
}

Json OnTheWire(const Leaderboards::Entry& entry) {
    return Json::Object({{"tag", entry.tag},
                         {"nick", entry.nick},
                         {"avatar", entry.avatar},
                         {"sagaScore", entry.sagaLevel - 1},
                         {"level", entry.sagaLevel},
                         {"country", ""},
                         {"time", 0},
                         {"customData", Json()}});
}

} // namespace

Leaderboards::Leaderboards(Host& host, Accounts& accounts)
    : m_host(host), m_accounts(accounts), m_simulated(Simulated()) {
    for (const char* path : {"/game/players/top", "/game/variant/players/top"}) {
        host.router.Add("GET", path, std::bind_front(&Leaderboards::Top, this));
    }
}

std::vector<Leaderboards::Entry> Leaderboards::Everyone() const {
    std::vector<Entry> players = m_simulated;
    for (const Row& row : m_host.database.Run("SELECT tag, nick, avatar, saga_level FROM player_standings")) {
        players.push_back({row.Text(0), row.Text(1), static_cast<int>(row.Int(2)), static_cast<int>(row.Int(3))});
    }
    // Ties go by tag, so that the order holds from one answer to the next.
    std::ranges::sort(players, [](const Entry& a, const Entry& b) {
        return a.sagaLevel != b.sagaLevel ? a.sagaLevel > b.sagaLevel : a.tag < b.tag;
    });
    return players;
}

Response Leaderboards::Top(const Request& request) {
    const std::string playerId = m_accounts.AuthenticateToken(request.Header("kestrom-access-token"));
    const auto own = m_host.database.First("SELECT tag, saga_level FROM player_standings WHERE player = ?", {playerId});
    if (!own) throw Refusal(Status::NotFound, "PlayerNotFound");
    const std::string tag = own->Text(0);

    std::vector<Entry> board = Everyone();
    if (request.Value("global") != "true") {
        const int level = static_cast<int>(own->Int(1));
        std::erase_if(board, [level](const Entry& entry) { return std::abs(entry.sagaLevel - level) > NearbyLevels; });
    }
    const auto mine = std::ranges::find(board, tag, &Entry::tag);
    Json players = Json::Array();
    for (std::size_t index = 0; index < board.size() && index < ListedPlayers; ++index) {
        players.Items().push_back(OnTheWire(board[index]));
    }
    return Response::Of(Json::Object({{"startPosition", 0},
                                      {"players", std::move(players)},
                                      {"playerPosition", static_cast<std::int64_t>(mine - board.begin())},
                                      {"totalCount", static_cast<std::int64_t>(board.size())},
                                      {"playerScore", mine == board.end() ? Json() : OnTheWire(*mine)}}));
}

} // namespace Server
