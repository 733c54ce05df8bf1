/*
 * Ranks stored players together with a fixed invented cast by saga level, and answers with the
 * head of the board and the asker's place on it. The cast is built once with the object and kept
 * in memory, while real players stay in the player_standings table. A request finds the asker's
 * own standing, picks a span of levels, merges both sources within it, and counts place and total
 * separately, since the asker may stand far below the listed part. Ranks and the SQL conditions
 * must describe the same order, or list and place would disagree.
 */
#include "server/game/Leaderboards.h"

#include <algorithm>
#include <limits>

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
        // The level falls with the square of the index: indexes 0 to 17 stand at 46, index 18 at
        // 45 (324 / 300 is 1), index 60 at 34. The last two would come to 0 and -1, so the floor
        // of 1 holds them on a real level.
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
    // The router keeps this object's bare address, so the object must stay in place for as long as
    // requests can arrive.
    for (const char* path : {"/game/players/top", "/game/variant/players/top"}) {
        host.router.Add("GET", path, std::bind_front(&Leaderboards::Top, this));
    }
}

// A strict order: an entry never ranks before itself, which sorting requires and which keeps the
// asker out of the count of those ahead.
bool Leaderboards::Ranks(const Entry& first, const Entry& second) {
    // Ties go by tag, so that the order holds from one answer to the next.
    return first.sagaLevel != second.sagaLevel ? first.sagaLevel > second.sagaLevel : first.tag < second.tag;
}

// A board reads only as many of the players as it lists, and counts the rest where they are kept: the players may be
// a great many, and everyone asks for the boards.
Response Leaderboards::Top(const Request& request) {
    const std::string playerId = m_accounts.AuthenticateToken(request.Header("kestrom-access-token"));
    const auto own = m_host.database.First(
        "SELECT tag, nick, avatar, saga_level FROM player_standings WHERE player = ?", {playerId});
    if (!own) throw Refusal(Status::NotFound, "PlayerNotFound");
    const Entry mine{own->Text(0), own->Text(1), static_cast<int>(own->Int(2)), static_cast<int>(own->Int(3))};

    const bool global = request.Value("global") == "true";
    // The global board uses the widest possible bounds, so one set of queries serves both boards.
    // Nearby, a player at level 12 sees levels 2 to 22.
    const std::int64_t lowest = global ? std::numeric_limits<std::int64_t>::min() : mine.sagaLevel - NearbyLevels;
    const std::int64_t highest = global ? std::numeric_limits<std::int64_t>::max() : mine.sagaLevel + NearbyLevels;
    std::vector<Entry> board;
    std::int64_t before = 0;
    std::int64_t total = 0;
    for (const Entry& entry : m_simulated) {
        if (entry.sagaLevel < lowest || entry.sagaLevel > highest) continue;
        board.push_back(entry);
        before += Ranks(entry, mine);
        ++total;
    }
    // The first 50 of the merged board can hold at most 50 stored players, so reading more would
    // change nothing. This query's order must match Ranks, or the limit would cut off the wrong
    // ones.
    for (const Row& row : m_host.database.Run(
             "SELECT tag, nick, avatar, saga_level FROM player_standings WHERE saga_level BETWEEN ? AND ? "
             "ORDER BY saga_level DESC, tag LIMIT ?",
             {lowest, highest, static_cast<std::int64_t>(ListedPlayers)})) {
        board.push_back({row.Text(0), row.Text(1), static_cast<int>(row.Int(2)), static_cast<int>(row.Int(3))});
    }
    // The first two counts are Ranks written in SQL: higher levels within the span, then equal
    // levels with a smaller tag. Selecting bare counts gives one row even when nothing matches, so
    // the result can be dereferenced.
    const Row counted = *m_host.database.First(
        "SELECT (SELECT COUNT(*) FROM player_standings WHERE saga_level > ?3 AND saga_level <= ?2), "
        "(SELECT COUNT(*) FROM player_standings WHERE saga_level = ?3 AND tag < ?4), "
        "(SELECT COUNT(*) FROM player_standings WHERE saga_level BETWEEN ?1 AND ?2)",
        {lowest, highest, static_cast<std::int64_t>(mine.sagaLevel), mine.tag});
    before += counted.Int(0) + counted.Int(1);
    total += counted.Int(2);

    // The simulated players were put in ahead of the stored ones, so the two runs must be merged
    // before the list is cut.
    std::ranges::sort(board, Ranks);
    Json players = Json::Array();
    for (std::size_t index = 0; index < board.size() && index < ListedPlayers; ++index) {
        players.Items().push_back(OnTheWire(board[index]));
    }
    // The position counts from 0: with three players ahead it is 3. The asker's own entry goes
    // along separately because the list may not reach it.
    return Response::Of(Json::Object({{"startPosition", 0},
                                      {"players", std::move(players)},
                                      {"playerPosition", before},
                                      {"totalCount", total},
                                      {"playerScore", OnTheWire(mine)}}));
}

} // namespace Server
