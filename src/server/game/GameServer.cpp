#include "server/game/GameServer.h"

#include <algorithm>
#include <cmath>

#include "backend/responses/PlayerStateResponse.h"
#include "content/levels/LevelMetaData.h"
#include "content/levels/LevelPackFiles.h"
#include "content/levels/LevelPackManifest.h"
#include "engine/assets/ZipArchive.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/JsonScan.h"
#include "engine/base/PlayerText.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Serialize.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"
#include "server/cloud/Configuration.h"
#include "server/cloud/MessageFeeds.h"
#include "server/cloud/Store.h"
#include "server/game/Brewery.h"
#include "server/game/OperationRunner.h"
#include "server/game/RaceDesk.h"
#include "server/game/SltEvents.h"
#include "server/game/SunflowerDays.h"
#include "server/game/TeamDirectory.h"

namespace Server {
namespace {

constexpr const char* SeasonalOffersFile = "seasonalOffers.json";
constexpr const char* LiveEventsFile = "liveEvents.json";
constexpr const char* RaceEventsFile = "raceEvents.json";
constexpr const char* SltEventsFile = "sltEvents.json";
constexpr const char* TeamVsTeamFile = "teamVsTeam.json";
constexpr std::size_t LongestNick = 30;
// A player's reports of others, the newest kept; the game lets a player report each member once a day.
constexpr std::int64_t MostKeptReports = 200;
constexpr std::size_t TagLength = 10;
// The game sends its queue in parts of at most 250 operations. Far more in one request would hold up every other player
// for as long as they take.
constexpr std::size_t MostOperationsInARequest = 1000;
// The game names its devices by 32 hexadecimal digits.
constexpr std::size_t LongestDeviceName = 64;
// The game claims a bundle as soon as it shows it, and claims any sun chest left over when it starts, so a player holds
// a handful at a time. Past MostUnopenedBundles the oldest are opened into the inventory, which is what their claims
// would do: each request costs what the whole record does, as it is read, stored and answered whole.

// Shown to team mates, on the boards and in the public profile: something that can be seen, and nothing that hides or
// turns the text around it.
bool IsAcceptableNick(const std::string& nick) {
    if (!PlayerText::IsFitToShow(nick) || Utf8::Utf16Length(nick) > LongestNick) return false;
    return PlayerText::ShowsAnything(nick) && nick.find_first_of("<>") == std::string::npos;
}

RewardBucketResponse OnTheWire(const RewardRandomBucket& bucket) {
    return {bucket.InitialSeed(), bucket.Used()};
}

// As the game counts them: the levels of the manifest's packs, up to the first pack that cannot be read. Each has the
// difficulty that the served metadata gives it, which the game takes over the level's own; the hardest where the
// metadata has none. The challenge draws its levels from the saga's, by the metadata's other difficulty: of each, the
// difficulties that its levels have, or those of the next that has levels, as the game looks on when one has none.
GameServer::Saga ReadSaga(const std::string& servedFolder) {
    constexpr std::size_t ChallengeDifficulties = static_cast<std::size_t>(LevelDifficulty::Extreme) + 1;
    GameServer::Saga read{.challengePools = std::vector<std::vector<LevelDifficultyTag>>(ChallengeDifficulties)};
    const std::optional<std::string> manifest = Files::TryRead(Files::Join(servedFolder, LevelPackFiles::MANIFEST));
    if (!manifest) return read;
    LevelMetaData metaData;
    try {
        if (const auto text = Files::TryRead(Files::Join(servedFolder, LevelPackFiles::META_DATA)))
            metaData = FromJsonText<LevelMetaData>(*text);
    } catch (const std::exception&) {
        // Every level may then be of the hardest.
    }
    std::vector<std::vector<LevelDifficultyTag>> ofDifficulty(ChallengeDifficulties);
    try {
        for (const std::string& pack : FromJsonText<LevelPackManifest>(*manifest).levelpacks) {
            const std::optional<std::string> bytes = Files::TryRead(Files::Join(servedFolder, pack));
            const std::optional<std::string> entry =
                bytes ? ZipArchive(*bytes).Read(Core::LevelPack::EntryName) : std::nullopt;
            if (!entry) break;
            for (const std::string& level : FromJsonText<Core::LevelPack>(*entry).levels) {
                const LevelMetaData::LevelMetaDataItem* item = metaData.GetLevelMetaItem(level);
                const LevelDifficultyTag tag =
                    item ? static_cast<LevelDifficultyTag>(item->LevelDifficultyTag) : LevelDifficultyTag::Extreme;
                read.tags.push_back(tag);
                const auto difficulty =
                    static_cast<std::size_t>(item ? item->LevelDifficulty : static_cast<int>(LevelDifficulty::Easy));
                if (difficulty < ChallengeDifficulties && !Strings::Contains(Strings::ToLower(level), "tutorial"))
                    ofDifficulty[difficulty].push_back(tag);
            }
        }
    } catch (const std::exception&) {
        // The saga ends before a pack that is damaged.
    }
    for (std::size_t difficulty = 0; difficulty < ChallengeDifficulties; ++difficulty) {
        for (std::size_t step = 0; step < ChallengeDifficulties && read.challengePools[difficulty].empty(); ++step) {
            read.challengePools[difficulty] = ofDifficulty[(difficulty + step) % ChallengeDifficulties];
        }
    }
    return read;
}

InventoryItemStacked ParseItem(const std::string& type, const std::string& id, const std::string& amount) {
    return {FromJson<ItemType>(type), std::stoi(amount), id};
}

} // namespace

GameServer::GameServer(Host& host, Accounts& accounts, Configuration& configuration, Store& store, TeamDirectory& teams,
                       MessageFeeds& messageFeeds)
    : m_host(host),
      m_accounts(accounts),
      m_configuration(configuration),
      m_store(store),
      m_teams(teams),
      m_messageFeeds(messageFeeds),
      m_players(host.database),
      m_reportShares(host.database, "reports"),
      m_seasonalCalendar(host.ReadDocument(SeasonalOffersFile)),
      m_liveEvents(host.ReadDocument(LiveEventsFile)),
      m_raceDocument(host.ReadDocument(RaceEventsFile)),
      m_raceDesk(m_raceDocument),
      m_teamVsTeam(host.ReadDocument(TeamVsTeamFile)),
      m_saga(ReadSaga(host.ServedFolder())) {
    // A player's reports of others, kept for whoever looks into them, with the network that each came from.
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS player_reports (player TEXT NOT NULL, report TEXT NOT NULL,
        network TEXT NOT NULL DEFAULT ''))");
    if (!host.database.First("SELECT 1 FROM pragma_table_info('player_reports') WHERE name = 'network'")) {
        host.database.Run("ALTER TABLE player_reports ADD COLUMN network TEXT NOT NULL DEFAULT ''");
    }
    // Each report puts away the reporter's oldest beyond those kept, among the reports of every player.
    host.database.Run("CREATE INDEX IF NOT EXISTS player_reports_of_player ON player_reports (player)");
    // A deleted account takes with it the reports that it made and those made of it, which name it by its tag. This
    // runs before the cascade, while the player's record still holds that tag, and also serves tables made before.
    host.database.Run(R"(CREATE TRIGGER IF NOT EXISTS player_reports_of_deleted_player BEFORE DELETE ON players BEGIN
        DELETE FROM player_reports WHERE player = OLD.id OR json_extract(report, '$.reportedPlayerId') =
            (SELECT json_extract(record, '$.tag') FROM player_records WHERE player = OLD.id);
    END)");
    host.database.Run("DELETE FROM player_reports WHERE player NOT IN (SELECT id FROM players)");
    KeepReportTotal();
    AddRoutes();
    AddControls();
}

// What the reports of everyone hold, and each sender of them, kept up to date by the database itself, also as a deleted
// account takes its own and those made of it along. A table of before this was kept is counted once.
void GameServer::KeepReportTotal() {
    Database& database = m_host.database;
    database.Run("CREATE TABLE IF NOT EXISTS store_bytes (kind TEXT PRIMARY KEY, bytes INTEGER NOT NULL)");
    database.Run(
        "INSERT OR IGNORE INTO store_bytes SELECT 'reports', COALESCE(SUM(length(CAST(report AS BLOB))), 0) FROM "
        "player_reports WHERE NOT EXISTS (SELECT 1 FROM store_bytes WHERE kind = 'reports')");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS player_report_added AFTER INSERT ON player_reports BEGIN
        UPDATE store_bytes SET bytes = bytes + length(CAST(NEW.report AS BLOB)) WHERE kind = 'reports';
    END)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS player_report_gone AFTER DELETE ON player_reports BEGIN
        UPDATE store_bytes SET bytes = bytes - length(CAST(OLD.report AS BLOB)) WHERE kind = 'reports';
    END)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS player_report_shared AFTER INSERT ON player_reports BEGIN
        INSERT INTO store_share_moves VALUES ('reports', NEW.network, NEW.player, length(CAST(NEW.report AS BLOB)));
    END)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS player_report_unshared AFTER DELETE ON player_reports BEGIN
        INSERT INTO store_share_moves VALUES ('reports', OLD.network, OLD.player, -length(CAST(OLD.report AS BLOB)));
    END)");
    m_reportShares.CountOnce(
        "INSERT INTO store_share_moves SELECT 'reports', network, player, SUM(length(CAST(report AS BLOB))) FROM "
        "player_reports GROUP BY network, player");
}

// Past the whole server's budget, the oldest reports of the biggest senders go first.
void GameServer::KeepReportsWithinBudget() {
    m_reportShares.KeepWithin(
        static_cast<std::int64_t>(m_host.Limits().reportsMegabytes * (1 << 20)),
        "DELETE FROM player_reports WHERE rowid IN (SELECT rowid FROM (SELECT rowid, SUM(length(CAST(report AS BLOB))) "
        "OVER (ORDER BY rowid) - length(CAST(report AS BLOB)) AS before FROM player_reports WHERE player = ?1 AND (?3 "
        "= 0 OR network = ?2)) WHERE before < ?4) RETURNING rowid");
}

void GameServer::AddRoutes() {
    Router& router = m_host.router;
    router.Add("POST", "/game/login", std::bind_front(&GameServer::TakeOperations, this, Occasion::Login));
    router.Add("POST", "/game/operation/apply", std::bind_front(&GameServer::TakeOperations, this, Occasion::Apply));
    router.Add("POST", "/game/operation/wallet", std::bind_front(&GameServer::TakeOperations, this, Occasion::Wallet));
    router.Add("POST", "/game/player/profile", std::bind_front(&GameServer::UpdateProfile, this));
    router.Add("GET", "/game/player/{id}/public", std::bind_front(&GameServer::PublicState, this));
    router.Add("DELETE", "/game/player/state", [this](const Request& request) {
        m_players.Remove(Authenticate(request));
        return Response::Done();
    });
}

void GameServer::AddControls() {
    m_host.controls.Add("state [PATH]", [this](const auto& words) {
        Json value = StateOf(RecordOf(m_accounts.LatestPlayer(), {}));
        for (const std::string& name : Strings::Split(words.empty() ? "" : words[0], ".")) {
            if (!name.empty()) value = Json(value.At(name));
        }
        return value.Dump();
    });
    m_host.controls.Add("count TYPE ID", [this](const auto& words) {
        const PlayerRecord player = RecordOf(m_accounts.LatestPlayer(), {});
        return words[1] + " " +
               std::to_string(player.economy.inventory.CountOf(FromJson<ItemType>(words[0]), words[1]));
    });
    AddPlayerControl("level N", [](PlayerRecord& player, const auto& words) {
        player.economy.inventory.SetCount(EnumName(ItemType::Progress), ItemIds::SagaLevel, std::stoi(words[0]));
    });
    AddPlayerControl("inventory TYPE ID COUNT", [](PlayerRecord& player, const auto& words) {
        const InventoryItemStacked item = ParseItem(words[0], words[1], words[2]);
        player.economy.inventory.SetCount(item.itemType, item.itemID, item.count);
    });
    // With a count, that many bundles alike.
    AddPlayerControl("bundle SOURCE TYPE ID AMOUNT [COUNT]", [](PlayerRecord& player, const auto& words) {
        const int count = words.size() > 4 ? std::stoi(words[4]) : 1;
        for (int bundle = 0; bundle < count; ++bundle) {
            player.AddUniqueBundle(FromJson<BundleSourceType>(words[0]), {}, {ParseItem(words[1], words[2], words[3])});
        }
    });
    AddPlayerControl("put-bundle JSON", [](PlayerRecord& player, const auto& words) {
        player.economy.inventory.AddBundle(FromJsonText<InventoryItemBundle>(words[0]));
    });
    m_host.controls.AddAction("put-state MEMBER JSON",
                              [this](const auto& words) { m_plantedState.Set(words[0], Json::Parse(words[1])); });
    AddPlayerControl("user-value KEY VALUE",
                     [](PlayerRecord& player, const auto& words) { player.userData.Set(words[0], words[1]); });
    // Each bends the race further, until the races are switched off or on.
    m_host.controls.AddAction("race KEY VALUE", [this](const auto& words) {
        m_raceDocument.Set(words[0], Json::Parse(words[1]));
        m_raceDesk = RaceDesk(m_raceDocument);
    });
    AddPlayerControl("live-event-score bonfire|kiosk|challenge SCORE", [this](PlayerRecord& player, const auto& words) {
        if (const auto id = m_liveEvents.RunningEventId(words[0], m_host.Now())) {
            player.liveEvents[*id].score = std::stoi(words[1]);
        }
    });
    m_host.controls.AddAction("live-event-skin kiosk SKIN", [this](const auto& words) {
        Json document = m_host.ReadDocument(LiveEventsFile);
        document["shop"]["record"]["configuration"].Set("skin", Json(words[1]));
        m_liveEvents = LiveEvents(document);
        m_configRevision = 0;
    });
    // The kind's running event gives way to a gap, and the next starts that many seconds from now.
    m_host.controls.AddAction("live-event-next bonfire|kiosk|challenge SECONDS", [this](const auto& words) {
        Json document = m_host.ReadDocument(LiveEventsFile);
        for (const char* kind : {"bonfire", "shop", "endGame"}) {
            Json& section = document[kind];
            if (section["idPrefix"].StringOr(kind) != words[0]) continue;
            const std::int64_t hours = section["everyHours"].Int64Or(0);
            const std::int64_t period = hours * 3600;
            if (period <= 0) return;
            const std::int64_t next = m_host.Now() / 1000 + std::stoll(words[1]);
            // Its rounds are numbered far from those of the usual schedule, whose ids the player may have seen.
            section.Set("offsetHours", Json(0));
            section.Set("offsetSeconds", Json(((next % period) + period) % period - 1000 * period));
            // The one before ended a little over an hour before the next begins.
            section.Set("lastsHours", Json(std::max<std::int64_t>(hours - 2 - std::stoll(words[1]) / 3600, 1)));
        }
        m_liveEvents = LiveEvents(document);
    });
    m_host.controls.AddAction("live-events on|off", [this](const auto& words) {
        m_liveEvents = LiveEvents(words[0] == "on" ? m_host.ReadDocument(LiveEventsFile) : Json::Object());
        m_raceDocument = words[0] == "on" ? m_host.ReadDocument(RaceEventsFile) : Json::Object();
        m_raceDesk = RaceDesk(m_raceDocument);
        m_runsSltEvents = words[0] == "on";
        m_configRevision = 0;
        m_teamVsTeam = TeamVsTeamRounds(words[0] == "on" ? m_host.ReadDocument(TeamVsTeamFile) : Json::Object());
    });
    AddPlayerControl("timed-item ID MINUTES", [this](PlayerRecord& player, const auto& words) {
        player.economy.Deposit({ItemType::Timed, std::stoi(words[1]), words[0]}, m_host.Now());
    });
    m_host.controls.AddAction("tvt on|off", [this](const auto& words) {
        m_teamVsTeam = TeamVsTeamRounds(words[0] == "on" ? m_host.ReadDocument(TeamVsTeamFile) : Json::Object());
    });
    m_host.controls.AddAction("tvt-bot-tokens N",
                              [this](const auto& words) { m_teamVsTeam.SetBotTokensPerRound(std::stoi(words[0])); });
    m_host.controls.AddAction("seasonal-offer KEY VALUE", [this](const auto& words) {
        Json document = m_host.ReadDocument(SeasonalOffersFile);
        document["offers"][0].Set(words[0], Json::Parse(words[1]));
        m_seasonalCalendar = SeasonalCalendar(document);
    });
}

void GameServer::AddPlayerControl(const std::string& usage,
                                  std::function<void(PlayerRecord&, const std::vector<std::string>&)> change) {
    m_host.controls.AddAction(usage, [this, change = std::move(change)](const auto& words) {
        PlayerRecord player = RecordOf(m_accounts.LatestPlayer(), {});
        change(player, words);
        m_players.Save(m_accounts.LatestPlayer(), player);
    });
}

Response GameServer::TakeOperations(Occasion occasion, const Request& request) {
    const std::string playerId = Authenticate(request);
    // Counted before the body is read, so that a request far too long is refused at the cost of its first operations.
    if (JsonScan::HasMoreItemsThan(request.body, "operations", MostOperationsInARequest)) {
        throw Refusal(Status::PayloadTooLarge, "TooManyOperations");
    }
    const Json body = request.BodyObject();
    const std::string device = body["device"].StringOr("");
    const Json& operations = body["operations"];
    if (device.size() > LongestDeviceName || std::ranges::any_of(operations.Items(), [&device](const Json& operation) {
            return OperationRunner::DeviceOf(operation, device).size() > LongestDeviceName;
        })) {
        throw Refusal(Status::BadRequest, "InvalidParameters");
    }
    PlayerRecord player = RecordOf(playerId, body);
    if (m_accounts.IsBanned(playerId)) {
        return Response::Of(StateOf(player, OperationError{OperationError::PlayerBanned, "The player is banned"},
                                    player.LastOperationIdOf(device)));
    }

    const std::int64_t now = m_host.Now();
    SltEvents::Advance(player, Config(), now);
    OperationRunner runner(player, Config(), m_seasonalCalendar.RunningAt(now), m_liveEvents, now);
    const auto refusal =
        runner.WithSaga(m_saga.tags)
            .WithChallengePools(m_saga.challengePools)
            .WithShortestLevel(std::llround(m_host.Limits().shortestLevelSeconds * MillisecondsPerSecond))
            .WithRaces(m_raceDesk)
            .WithTeamVsTeam(m_teamVsTeam)
            .WithWatchedAds([&](const std::string& placement) { return m_store.SpendWatchedAd(playerId, placement); })
            .WithPurchases([&](const std::string& product) { return m_store.SpendPurchaseOnTier(playerId, product); })
            .WithUserValueRoom(m_players.UserValueRoom(
                playerId, static_cast<std::int64_t>(m_host.Limits().userValuesMegabytes * (1 << 20))))
            .Run(operations, device);
    for (const Json& report : runner.Reports()) {
        m_host.database.Run("INSERT INTO player_reports (player, report, network) VALUES (?, ?, ?)",
                            {playerId, report.Dump(), NetworkOf(request.peer)});
    }
    if (!runner.Reports().empty()) {
        m_host.database.Run(
            "DELETE FROM player_reports WHERE player = ? AND rowid NOT IN "
            "(SELECT rowid FROM player_reports WHERE player = ? ORDER BY rowid DESC LIMIT ?)",
            {playerId, playerId, MostKeptReports});
        KeepReportsWithinBudget();
    }
    // The client forgets over a restart that it is owed a purchase, so a login looks into the wallet too.
    if (occasion != Occasion::Apply) CreditPurchases(playerId, player);
    PayMessageRewards(playerId, player);
    if (occasion == Occasion::Login) Brewery::GrantIfDue(player, Config().brewer, now);
    SunflowerDays::Advance(player, Config().sunflower, now);
    m_liveEvents.Tidy(player, now);
    m_raceDesk.Tidy(player, now);
    m_teamVsTeam.Settle(player, now);
    player.OpenBundles([&] { player.economy.OpenOldestBundlesPast(MostUnopenedBundles, now, Config().Tuning()); });

    m_players.Save(playerId, player);
    return Response::Of(StateOf(player, refusal, runner.LastOperationIdFor(operations, device)));
}

Response GameServer::UpdateProfile(const Request& request) {
    const std::string playerId = Authenticate(request);
    const Json body = request.BodyObject();
    if (m_accounts.IsBanned(playerId)) throw Refusal(Status::Forbidden, "Banned");

    PlayerRecord player = RecordOf(playerId, body);
    player.nick = body.At("nick").AsString();
    if (!IsAcceptableNick(player.nick)) throw Refusal(Status::BadRequest, "InvalidNickname");
    // Only an avatar that the player has unlocked, or the one worn already, which a change of nick sends again.
    const int avatar = body.At("avatar").AsInt();
    if (avatar != player.avatar && std::ranges::count(player.economy.unlockedAvatars, avatar) == 0) {
        throw Refusal(Status::BadRequest, "AvatarLocked");
    }
    player.avatar = avatar;

    m_players.Save(playerId, player);
    return Response::Of(StateOf(player));
}

Response GameServer::PublicState(const Request& request) {
    Authenticate(request);
    const std::string& playerId = request.Value("id");
    if (!m_accounts.Exists(playerId)) throw Refusal(Status::NotFound, "PlayerNotFound");
    // One whom the game server has not met yet has the progress of a new player.
    const PlayerRecord player = RecordOf(playerId, {});

    const InventoryItemList& inventory = player.economy.inventory;
    return Response::Of(ToJson(PlayerPublicStateResponse{
        inventory.SagaLevel(), inventory.CountOf(ItemType::Currency, ItemIds::CurrencyHardCoin), player.avatar,
        player.nick}));
}

std::string GameServer::Authenticate(const Request& request) {
    return m_accounts.AuthenticateToken(request.Header("kestrom-access-token"));
}

PlayerRecord GameServer::RecordOf(const std::string& playerId, const Json& firstBody) {
    if (std::optional<PlayerRecord> known = m_players.Find(playerId)) return std::move(*known);

    PlayerRecord player;
    player.tag = Strings::ToUpper(Crypto::Sha256Hex(playerId).substr(0, TagLength));
    const std::string proposedNick = firstBody["nick"].StringOr("");
    player.nick = IsAcceptableNick(proposedNick) ? proposedNick : player.tag;
    player.avatar = Config().parameters.initialAvatarId;
    player.economy = PlayerEconomy::Seeded(Config().parameters, firstBody["seed"].Int64Or(1));
    return player;
}

void GameServer::CreditPurchases(const std::string& playerId, PlayerRecord& player) {
    for (const Store::PaidPurchase& purchase : m_store.TakePaidPurchases(playerId)) {
        player.AddUniqueBundle(BundleSourceType::IAP, purchase.productId, Config().ItemsOfProduct(purchase.productId));
    }
}

void GameServer::PayMessageRewards(const std::string& playerId, PlayerRecord& player) {
    for (MessageFeeds::ClaimedReward& reward : m_messageFeeds.TakeClaimedRewards(playerId)) {
        player.AddUniqueBundle(BundleSourceType::PlayerCommReward, reward.messageId, std::move(reward.items));
    }
}

Json GameServer::StateOf(const PlayerRecord& player, std::optional<OperationError> error,
                         std::optional<int> lastOperationId) const {
    const PlayerEconomy& economy = player.economy;
    PlayerStateResponse state;
    state.Operation = lastOperationId.value_or(player.lastOperationId);
    state.PlayerProfile = {.Tag = player.tag,
                           .Nickname = player.nick,
                           .Emblem = player.avatar,
                           .UnlockedAvatars = economy.unlockedAvatars};
    state.Inventory = {economy.inventory.stackedItems, economy.inventory.bundles, economy.inventory.timeItems};
    state.SunChests = OnTheWire(economy.sunChest);
    state.StartChests = OnTheWire(economy.starChest);
    state.AvatarStarChests = OnTheWire(economy.avatarStarChest);
    state.UserData = player.userData;
    state.serverTime = m_host.Now();
    state.BrewerStatus = player.brew;
    state.SunflowerStatus = player.sunflower;
    state.SLT = player.slt;
    state.Error = std::move(error);
    for (SeasonalOfferEvent& offer : m_seasonalCalendar.RunningAt(state.serverTime)) {
        if (const int* tier = player.seasonalTiers.Find(offer.EventId)) offer.SetLastBoughtTier(*tier);
        state.SeasonalOfferEvents.push_back(std::make_shared<SeasonalOfferEvent>(std::move(offer)));
    }
    state.InboxMessages = player.inbox;
    state.Team = m_teams.TeamOfTag(player.tag);
    m_liveEvents.AddTo(state, player, state.serverTime);
    state.RaceEvents = m_raceDesk.ListFor(player, state.serverTime);
    for (SinglePlayerEventResponse& event :
         SltEvents::Listed(m_config ? m_config->sltEvents : Json(), state.serverTime)) {
        state.SinglePlayerEvents.push_back(std::make_shared<SinglePlayerEventResponse>(std::move(event)));
    }
    state.TeamVsTeamEvents = m_teamVsTeam.EventsFor(player, state.serverTime);
    Json json = ToJson(state);
    for (const auto& [member, value] : m_plantedState.Members()) {
        json.Set(member, value);
    }
    return json;
}

const GameConfig& GameServer::Config() {
    if (m_configRevision != m_configuration.Revision()) {
        m_config.emplace(m_configuration.Document());
        if (m_runsSltEvents) m_config->sltEvents = m_host.ReadDocument(SltEventsFile);
        m_configRevision = m_configuration.Revision();
    }
    return *m_config;
}

} // namespace Server
