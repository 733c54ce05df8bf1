#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/util/rules/LevelDifficulty.h"
#include "server/game/GameConfig.h"
#include "server/game/LiveEvents.h"
#include "server/game/PlayerStore.h"
#include "server/game/RaceDesk.h"
#include "server/game/SeasonalCalendar.h"
#include "server/game/TeamVsTeamRounds.h"
#include "server/http/HttpMessages.h"
#include "server/store/SenderShares.h"

namespace Server {

class Accounts;
class Configuration;
class Host;
class MessageFeeds;
class Store;
class TeamDirectory;

// The routes under /game: it takes the client's operations, and answers each batch with the player's whole state.
//
// The client drops the body of a failing status, so what it must hear of (a refused operation, a ban) travels as the
// "error" of a successful answer.
class GameServer {
public:
    GameServer(Host& host, Accounts& accounts, Configuration& configuration, Store& store, TeamDirectory& teams,
               MessageFeeds& messageFeeds);

    // The levels of the saga and their difficulties, as the served packs hold them; none when no packs are served.
    struct Saga {
        std::vector<LevelDifficultyTag> tags;
        // By the challenge's difficulty of a level, the difficulties of the saga's levels that it may be.
        std::vector<std::vector<LevelDifficultyTag>> challengePools;
    };

private:
    enum class Occasion { Login, Apply, Wallet };

    void KeepReportTotal();
    void KeepReportsWithinBudget();
    void AddRoutes();
    void AddControls();
    // Changes the record of the player last heard from.
    void AddPlayerControl(const std::string& usage,
                          std::function<void(PlayerRecord&, const std::vector<std::string>&)> change);

    Response TakeOperations(Occasion occasion, const Request& request);
    Response UpdateProfile(const Request& request);
    Response PublicState(const Request& request);

    std::string Authenticate(const Request& request);
    // Makes the record of a player who has none yet. With the seed that the client chose, both draw the same chests.
    PlayerRecord RecordOf(const std::string& playerId, const Json& firstBody);
    void CreditPurchases(const std::string& playerId, PlayerRecord& player);
    void PayMessageRewards(const std::string& playerId, PlayerRecord& player);
    // With the last operation id that the device which asks has had confirmed; by default that of an older game.
    Json StateOf(const PlayerRecord& player, std::optional<OperationError> error = {},
                 std::optional<int> lastOperationId = {}) const;
    const GameConfig& Config();

    Host& m_host;
    Accounts& m_accounts;
    Configuration& m_configuration;
    Store& m_store;
    TeamDirectory& m_teams;
    MessageFeeds& m_messageFeeds;
    PlayerStore m_players;
    SenderShares m_reportShares;
    SeasonalCalendar m_seasonalCalendar;
    LiveEvents m_liveEvents;
    // The race's schedule, as the controls have bent it.
    Json m_raceDocument;
    RaceDesk m_raceDesk;
    TeamVsTeamRounds m_teamVsTeam;
    // Members that a control has put into the state of every player.
    Json m_plantedState = Json::Object();
    std::optional<GameConfig> m_config;
    int m_configRevision = 0;
    Saga m_saga;
    bool m_runsSltEvents = true;
};

} // namespace Server
