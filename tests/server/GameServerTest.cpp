#include <algorithm>
#include <csignal>
#include <cstdio>
#include <tuple>
#include <vector>

#include "backend/responses/LeagueEventResponse.h"
#include "backend/responses/PlayerStateResponse.h"
#include "backend/responses/RaceEventResponse.h"
#include "backend/responses/SeasonalOfferEvent.h"
#include "backend/responses/SinglePlayerEventResponse.h"
#include "backend/responses/TeamVsTeamEventResponse.h"
#include "economy/rules/InventoryItemList.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/reflect/Serialize.h"
#include "level/flow/tokens/CollectableLevelSpawner.h"
#include "programs/common/GameHost.h"
#include "server/game/PlayerRecord.h"
#include "server/store/Database.h"
#include "support/ServerTest.h"

namespace {

Json Operation(int id, const char* type, Json members) {
    return members.Set("id", id).Set("type", type);
}

Json Coins(int id, const char* type, int amount) {
    return Operation(id, type, Json::Object({{"itemType", "Currency"}, {"itemId", "HardCoin"}, {"amount", amount}}));
}

Json ExtraBird(int id, const char* type) {
    return Operation(id, type, Json::Object({{"itemType", "PreLevelBooster"}, {"itemId", "ExtraBird"}, {"amount", 1}}));
}

int CoinsIn(const PlayerStateResponse& state) {
    InventoryItemList list;
    list.stackedItems = state.Inventory->Items;
    return list.CountOf(ItemType::Currency, "HardCoin");
}

long BundlesIn(const PlayerStateResponse& state, BundleSourceType source) {
    return std::ranges::count(state.Inventory->Bundles, source, &InventoryItemBundle::Source);
}

class GameServerTest : public ServerTest {
protected:
    HttpFields Token(const Skerry::Session* session = nullptr) const {
        return {{"Kestrom-Access-Token", (session ? session : m_session.get())->GetAccessToken().Token}};
    }

    static std::string BodyOf(Json::ItemList operations) {
        return Json::Object({{"nick", "Pip"}, {"seed", 77}, {"operations", Json::Array(std::move(operations))}}).Dump();
    }

    PlayerStateResponse Post(Json::ItemList operations = {}, const std::string& path = "operation/apply",
                             const Skerry::Session* session = nullptr) {
        const HttpResponse response = Send("POST", "/game/" + path, BodyOf(std::move(operations)), Token(session));
        EXPECT_EQ(response.status, 200) << response.body;
        return FromJsonText<PlayerStateResponse>(response.body);
    }

    // Just after a tug of war's week has begun, so that it is open to join.
    void MoveToAFreshTugOfWar() {
        const auto tug = Post().TeamVsTeamEvents.back();
        Control(Format("advance {0}", (tug->End - Post().serverTime) / 1000 + 3600));
    }

    std::unique_ptr<Skerry::Session> m_session = Register();
};

TEST_F(GameServerTest, ABatchSentTwiceHasItsEffectOnceAndOutlivesTheServer) {
    const PlayerStateResponse fresh = Post({}, "login");
    EXPECT_EQ(fresh.Operation, 0);
    EXPECT_EQ(fresh.SunChests->InitialSeed, 77);
    const auto other = Register();
    const int othersCoins = CoinsIn(Post({Coins(1, "InventoryWithdraw", 4)}, "login", other.get()));

    // The extra bird is free at the level that unlocks it, and can only be spent once it is held.
    Post();
    Control("level 8");
    const Json::ItemList outOfOrder = {ExtraBird(5, "InventoryWithdraw"), ExtraBird(2, "InventoryDeposit"),
                                       Coins(3, "InventoryWithdraw", 7)};
    Post(outOfOrder);
    RestartServer();
    const PlayerStateResponse state = Post(outOfOrder);
    EXPECT_EQ(state.Operation, 5);
    EXPECT_EQ(CoinsIn(state), CoinsIn(fresh) - 7);
    EXPECT_FALSE(state.Error);
    // What was free there brings no coins back.
    const PlayerStateResponse refunded = Post({ExtraBird(6, "InventoryDeposit"), ExtraBird(7, "InventoryRefund")});
    EXPECT_EQ(refunded.Error.value_or(OperationError()).code, OperationError::ConfigError);
    EXPECT_EQ(CoinsIn(refunded), CoinsIn(state));
    EXPECT_EQ(state.PlayerProfile->Tag, fresh.PlayerProfile->Tag);
    EXPECT_EQ(state.PlayerProfile->Nickname, "Pip");
    EXPECT_EQ(CoinsIn(Post({}, "operation/apply", other.get())), othersCoins);
}

// The once-later free bird is given to a player past the unlock level who never had one, and is no more refunded than
// the one of the unlock level. A bought one is, even while a free one is held.
TEST_F(GameServerTest, TheFreeExtraBirdGivenLaterBringsNoCoinsBack) {
    Post();
    Control("level 12");
    const int coins = CoinsIn(Post());
    PlayerStateResponse state = Post({ExtraBird(1, "InventoryDeposit"), ExtraBird(2, "InventoryRefund")});
    EXPECT_EQ(state.Error.value_or(OperationError()).code, OperationError::ConfigError);
    EXPECT_EQ(CoinsIn(state), coins);

    const Json buy = Operation(0, "InventoryPurchase", Json::Object({{"productId", "ExtraBird"}}));
    state = Post({Json(buy).Set("id", 3), ExtraBird(4, "InventoryRefund"), ExtraBird(5, "InventoryRefund")});
    EXPECT_EQ(state.Error.value_or(OperationError()).code, OperationError::ConfigError);
    EXPECT_EQ(CoinsIn(state), coins);
    state = Post({ExtraBird(6, "InventoryWithdraw"), Json(buy).Set("id", 7), ExtraBird(8, "InventoryRefund")});
    EXPECT_FALSE(state.Error);
    EXPECT_EQ(CoinsIn(state), coins);
}

// Only the level to be played next is won, and a level brings no more experience than a level can.
TEST_F(GameServerTest, NoLevelIsSkippedAndNoneGivesMoreExperienceThanItCan) {
    const auto progressOf = [](const PlayerStateResponse& state) {
        InventoryItemList list;
        list.stackedItems = state.Inventory->Items;
        return std::pair(list.SagaLevel(), list.CountOf(ItemType::Progress, "PlayerXP"));
    };
    const auto won = [](int id, int level, int xp) {
        return Operation(id, "SagaLevel", Json::Object({{"level", level}, {"xpGained", xp}}));
    };
    const std::pair<int, int> fresh = progressOf(Post());
    ASSERT_EQ(fresh.first, 1);
    const PlayerStateResponse skipped = Post({won(1, 999'999, 100), won(2, 1, 5000)});
    EXPECT_EQ(skipped.Error.value_or(OperationError()).code, OperationError::ConfigError);
    EXPECT_EQ(progressOf(skipped), fresh);
    // A replay is no error, and earns nothing.
    const PlayerStateResponse played = Post({won(3, 1, 120), won(4, 2, 110), won(5, 1, 120)});
    EXPECT_FALSE(played.Error);
    EXPECT_EQ(progressOf(played), std::pair(3, fresh.second + 230));

    // The saga ends with the last level of its packs, however many levels are won one after another.
    Control("level 44");
    Json::ItemList onward;
    for (int level = 44; level < 60; ++level) {
        onward.push_back(won(level - 38, level, 0));
    }
    const PlayerStateResponse ended = Post(std::move(onward));
    EXPECT_EQ(ended.Error.value_or(OperationError()).code, OperationError::ConfigError);
    EXPECT_EQ(progressOf(ended).first, 46);
}

// The saga's level is the server's own count: spent, it would let a player win the same levels over and over.
TEST_F(GameServerTest, TheSagasLevelIsNeverSpent) {
    Control("level 11");
    const Json back = Operation(0, "InventoryWithdraw",
                                Json::Object({{"itemType", "Progress"}, {"itemId", "SagaLevel"}, {"amount", 1}}));
    Json::ItemList again;
    for (int id = 1; id <= 30; id += 2) {
        again.push_back(Operation(id, "SagaLevel", Json::Object({{"level", 11}, {"xpGained", 50}})));
        again.push_back(Json(back).Set("id", id + 1));
    }
    const PlayerStateResponse state = Post(std::move(again));
    EXPECT_EQ(state.Error.value_or(OperationError()).code, OperationError::ConfigError);
    InventoryItemList list;
    list.stackedItems = state.Inventory->Items;
    EXPECT_EQ(list.SagaLevel(), 12);
    EXPECT_EQ(list.CountOf(ItemType::Progress, "PlayerXP"), 50);
    EXPECT_EQ(BundlesIn(state, BundleSourceType::Gift), 1);
}

// The user values go out whole with every state, so their count and size are bounded.
TEST_F(GameServerTest, UserValuesAreKeptWithinTheirBounds) {
    const auto set = [](int id, Json data) { return Operation(id, "SetUserValue", Json::Object({{"data", data}})); };
    Json many = Json::Object();
    for (int key = 0; key < 50; ++key) {
        many.Set(Format("key{0}", key), std::string(4096, 'v'));
    }
    PlayerStateResponse state = Post({set(1, many)});
    EXPECT_FALSE(state.Error);
    EXPECT_EQ(state.UserData.size(), 50);

    const Json refused[] = {
        Json::Object({{"huge", std::string(7 << 20, 'v')}}),
        Json::Object({{"key0", std::string(4097, 'v')}}),
        Json::Object({{std::string(65, 'k'), "v"}}),
        Json::Object({{"one too many", "v"}}),
    };
    int id = 1;
    for (const Json& data : refused) {
        state = Post({set(++id, data)});
        EXPECT_EQ(state.Error.value_or(OperationError()).code, OperationError::InternalError) << id;
        EXPECT_EQ(state.UserData.size(), 50);
    }
}

// The whole record is read, stored and answered with every request, so the bundles left unopened are bounded too. Past
// the bound the oldest are opened into the inventory as their claims would: a purchase's coins count as paid, and
// experience earns its sun chest, which is kept unopened as the newest bundle.
TEST_F(GameServerTest, PastTheBoundTheOldestBundlesAreOpenedAndNothingIsLost) {
    const PlayerStateResponse fresh = Post();
    ASSERT_EQ(fresh.Inventory->Bundles.size(), 1);
    InventoryItemList before;
    before.stackedItems = fresh.Inventory->Items;
    const int welcomeCoins = fresh.Inventory->Bundles[0].Items.at(0).count;
    Control("bundle IAP Currency HardCoin 50");
    Control("bundle Gift Progress PlayerXP 500");
    Control("bundle Gift PowerUp ChillingWind 1 1000");

    const PlayerStateResponse state = Post();
    InventoryItemList after;
    after.stackedItems = state.Inventory->Items;
    ASSERT_EQ(state.Inventory->Bundles.size(), 1000);
    EXPECT_EQ(after.CountOf(ItemType::Currency, "HardCoin"),
              before.CountOf(ItemType::Currency, "HardCoin") + welcomeCoins + 50);
    EXPECT_EQ(after.CountOf(ItemType::Currency, "HardCoinPaid"), 50);
    EXPECT_EQ(after.CountOf(ItemType::Progress, "PlayerXP"), 0);
    EXPECT_EQ(state.Inventory->Bundles.back().Source, BundleSourceType::SunChest);
    const long earned = BundlesIn(state, BundleSourceType::FirstCoin) + BundlesIn(state, BundleSourceType::SecondCoin) +
                        BundlesIn(state, BundleSourceType::SunChest);
    EXPECT_EQ(BundlesIn(state, BundleSourceType::Gift), 1000 - earned);
    EXPECT_EQ(after.CountOf(ItemType::PowerUp, "ChillingWind"),
              before.CountOf(ItemType::PowerUp, "ChillingWind") + earned);
}

// A video-ad chest pays only for an ad of its placement that the server served and heard was watched, each ad once,
// and no more often than the chest comes round.
TEST_F(GameServerTest, AVideoChestPaysOnlyForAnAdServedAndWatchedAndOnlyAsOftenAsItComes) {
    Post();
    Control("level 20");
    const HttpFields bearer = {{"Authorization", "Bearer " + m_session->GetAccessToken().Token}};
    const std::string placements = "/cloud/ads/1/apps/" + Parameters().ClientId + "/placements/";
    const auto watch = [&](const std::string& placement, const std::string& ad = {}) {
        const HttpResponse served = Send("GET", placements + placement, {}, bearer);
        const std::string id = ad.empty() ? Json::Parse(served.body).At("ad").AsString() : ad;
        return Send("POST", placements + placement + "/views", Json::Object({{"ad", id}}).Dump(), bearer).status;
    };
    const auto chests = [&](int firstId, const char* chest, int count) {
        Json::ItemList operations;
        for (int index = 0; index < count; ++index) {
            operations.push_back(Operation(firstId + index, "VideoReward",
                                           Json::Object({{"chestType", chest}, {"rewardIndex", index % 2}})));
        }
        return BundlesIn(Post(std::move(operations)), BundleSourceType::VideoAdReward);
    };

    EXPECT_EQ(chests(1, "WIN_CHEST", 200), 0);
    EXPECT_EQ(watch("RewardVideo.WinChest", "forged"), 404);
    EXPECT_EQ(watch("RewardVideo.WinChest"), 200);
    EXPECT_EQ(chests(201, "LOSE_CHEST", 1), 0);
    EXPECT_EQ(chests(202, "WIN_CHEST", 200), 1);
    EXPECT_EQ(watch("RewardVideo.LoseChest"), 200);
    EXPECT_EQ(watch("RewardVideo.WinChest"), 200);
    EXPECT_EQ(chests(402, "LOSE_CHEST", 1), 2);
    EXPECT_EQ(chests(403, "WIN_CHEST", 1), 2);
    Control("advance 1200");
    EXPECT_EQ(chests(404, "WIN_CHEST", 1), 3);
}

TEST_F(GameServerTest, ARefusedOperationIsCountedAndLeavesTheRestWhole) {
    const std::pair<Json, int> refusals[] = {
        {Coins(0, "InventoryWithdraw", 99'999), OperationError::InventoryAmountTooSmall},
        {Coins(0, "InventoryWithdraw", -5), OperationError::InternalError},
        {Coins(0, "InventoryDeposit", 2'000'000'000), OperationError::InternalError},
        {Operation(0, "InventoryDeposit", Json::Object()), OperationError::InternalError},
        // Nothing but the free extra bird is deposited, and that only once it is unlocked.
        {Coins(0, "InventoryDeposit", 5), OperationError::ConfigError},
        {ExtraBird(0, "InventoryDeposit"), OperationError::ConfigError},
        {Operation(0, "Cheat", Json::Parse(R"({"items": [{"type": "Currency", "id": "HardCoin", "amount": 900}]})")),
         OperationError::UnknownOperation},
        {Operation(0, "SetUserValue", Json::Parse(R"({"data": {"a": "1", "b": []}})")), OperationError::InternalError},
        {Operation(0, "ClaimBundle", Json::Object({{"bundleId", "none"}})), OperationError::InventoryBundleNotFound},
        {Operation(0, "ClaimFreeShopProduct", Json::Object({{"productId", "coins_giant"}})),
         OperationError::ConfigError},
        {Operation(0, "Teleport", Json::Object()), OperationError::UnknownOperation},
    };
    int coins = CoinsIn(Post());
    int id = 0;
    for (auto [operation, code] : refusals) {
        SCOPED_TRACE(operation.Dump());
        const PlayerStateResponse state = Post({Coins(id + 1, "InventoryWithdraw", 1), operation.Set("id", id + 2)});
        EXPECT_EQ(state.Error.value_or(OperationError()).code, code);
        EXPECT_EQ(state.Operation, id += 2);
        EXPECT_EQ(CoinsIn(state), --coins);
        EXPECT_TRUE(state.UserData.empty());
    }
}

TEST_F(GameServerTest, BadRequestsChangeNothing) {
    const int coins = CoinsIn(Post());
    const std::string deposit = BodyOf({Coins(1, "InventoryWithdraw", 5)});
    const std::string apply = "/game/operation/apply";
    EXPECT_EQ(Send("POST", apply, deposit).status, 401);
    EXPECT_EQ(Send("POST", apply, deposit, {{"Kestrom-Access-Token", "forged"}}).status, 401);
    EXPECT_EQ(Send("POST", apply, deposit.substr(0, 40), Token()).status, 400);
    EXPECT_EQ(Send("POST", apply, deposit + std::string(9 << 20, ' '), Token()).status, 413);
    Json::ItemList tooMany;
    for (int id = 1; id <= 1001; ++id) {
        tooMany.push_back(Coins(id, "InventoryWithdraw", 1));
    }
    const HttpResponse refused = Send("POST", apply, BodyOf(std::move(tooMany)), Token());
    EXPECT_EQ(refused.status, 413);
    EXPECT_EQ(Json::Parse(refused.body)["error"], "TooManyOperations");
    EXPECT_EQ(Send("POST", "/game/%2E%2E/game/operation/apply", deposit, Token()).status, 404);
    EXPECT_EQ(Send("POST", "/game/player/profile", R"({"nick": "  ", "avatar": 2})", Token()).status, 400);
    // Devices whose names would fill the record.
    const std::string longName(65, 'd');
    Json namedByRequest = Json::Parse(deposit);
    namedByRequest.Set("device", longName);
    EXPECT_EQ(Send("POST", apply, namedByRequest.Dump(), Token()).status, 400);
    EXPECT_EQ(Send("POST", apply, BodyOf({Coins(1, "InventoryWithdraw", 5).Set("device", longName)}), Token()).status,
              400);

    Control("ban 60");
    EXPECT_TRUE(Post({Coins(1, "InventoryWithdraw", 5)}).IsPlayerBanned());
    Control("advance 61");
    Control("expire-tokens");
    EXPECT_EQ(Send("POST", apply, deposit, Token()).status, 401);

    const auto state = FromJsonText<PlayerStateResponse>(Control("state"));
    EXPECT_EQ(state.Operation, 0);
    EXPECT_EQ(CoinsIn(state), coins);
    EXPECT_EQ(state.PlayerProfile->Nickname, "Pip");
}

TEST_F(GameServerTest, AReportOfAnotherPlayerIsKeptAndAnOversizedOneRefused) {
    const Json report = Operation(1, "ReportPlayer",
                                  Json::Object({{"reportedPlayerId", "someone-else"},
                                                {"reasons", Json::Array({"Name"})},
                                                {"comments", "calls everyone a pigeon 4f1c"}}));
    Post({report});
    const PlayerStateResponse refused = Post({Operation(
        2, "ReportPlayer", Json::Object({{"reportedPlayerId", "x"}, {"comments", std::string(5000, 'a')}}))});
    EXPECT_EQ(refused.Error.value_or(OperationError()).code, OperationError::InternalError);

    m_server.reset();
    std::string kept;
    for (const std::string& file : Files::ListRecursively(m_serverData.Path())) {
        kept += Files::Read(Files::Join(m_serverData.Path(), file));
    }
    EXPECT_NE(kept.find("calls everyone a pigeon 4f1c"), std::string::npos);
    EXPECT_EQ(kept.find(std::string(5000, 'a')), std::string::npos);
}

// The reports of everyone stay within the server's budget, however many players send them: the oldest of the biggest
// senders go first, until they hold nearly alike, and the few of one who sends little stay. The shares that the server
// counts of each sender, network and account keep with what is there.
TEST_F(GameServerTest, EveryonesReportsStayWithinTheServersBudgetTheBiggestSendersGivingWay) {
    m_serverLimits.reportsMegabytes = 0.1;
    RestartServer();
    const std::int64_t budget = 104'857;
    for (const int player : {0, 1, 2}) {
        const auto reporter = Register();
        Json::ItemList reports;
        for (int id = 1; id <= (player < 2 ? 100 : 5); ++id) {
            reports.push_back(Operation(id, "ReportPlayer",
                                        Json::Object({{"reportedPlayerId", Format("{0}/{1}", player, id)},
                                                      {"comments", std::string(900, 'c')}})));
        }
        Post(reports, "operation/apply", reporter.get());
    }
    m_server.reset();
    Server::Database database(Files::Join(m_serverData.Path(), "server.sqlite"));
    std::vector<std::int64_t> kept;
    for (const char* player : {"0/%", "1/%", "2/%"}) {
        const Server::Row row = *database.First(
            "SELECT COUNT(*), MIN(CAST(substr(json_extract(report, '$.reportedPlayerId'), 3) AS INTEGER)), "
            "MAX(CAST(substr(json_extract(report, '$.reportedPlayerId'), 3) AS INTEGER)) FROM player_reports WHERE "
            "json_extract(report, '$.reportedPlayerId') LIKE ?",
            {std::string(player)});
        kept.push_back(row.Int(0));
        // Each keeps its newest, one after another.
        EXPECT_EQ(row.Int(2), std::string(player) == "2/%" ? 5 : 100) << player;
        EXPECT_EQ(row.Int(2) - row.Int(1) + 1, row.Int(0)) << player;
    }
    EXPECT_EQ(kept[2], 5);
    // The biggest give way an eighth of what they hold at a time while they are nearly alike.
    EXPECT_LE(std::abs(kept[0] - kept[1]), 100 / 8 + 1);
    const Server::Row all = *database.First("SELECT SUM(length(CAST(report AS BLOB))) FROM player_reports");
    EXPECT_LE(all.Int(0), budget);
    EXPECT_GT(all.Int(0), budget - 2 * 1000);
    EXPECT_EQ(database.First("SELECT bytes FROM store_bytes WHERE kind = 'reports'")->Int(0), all.Int(0));
    // As kept along, and as counted afresh from a file of before the shares were kept.
    for (const bool counted : {false, true}) {
        Server::Database file(Files::Join(m_serverData.Path(), "server.sqlite"));
        if (counted) {
            file.Run("DROP TABLE store_shares");
            RestartServer();
            m_server.reset();
        }
        for (const char* scope : {"sender", "network", "account"}) {
            EXPECT_EQ(file.First("SELECT SUM(bytes) FROM store_shares WHERE kind = 'reports' AND scope = ?",
                                 {std::string(scope)})
                          ->Int(0),
                      all.Int(0))
                << scope << counted;
        }
        EXPECT_EQ(file.First("SELECT COUNT(*) FROM store_shares WHERE kind = 'reports' AND scope = 'account'")->Int(0),
                  3);
    }
}

// Everyone's user values stay within the server's budget, and none of them gives way: past it, an operation that would
// grow a player's beyond what each may always keep is refused and changes nothing, while values that grow no larger,
// and those of a player within the few kilobytes, are still taken; room that another player frees is taken again.
TEST_F(GameServerTest, EveryonesUserValuesStayWithinTheServersBudgetAndNoneGivesWay) {
    m_serverLimits.userValuesMegabytes = 0.5;
    RestartServer();
    const auto fill = [](char letter, int count, std::size_t length) {
        Json values = Json::Object();
        for (int key = 0; key < count; ++key) {
            values.Set(Format("{0}{1}", letter, key), std::string(length, letter));
        }
        return Json::Object({{"data", values}});
    };
    const auto first = Register();
    const auto second = Register();
    const auto third = Register();
    EXPECT_FALSE(Post({Operation(1, "SetUserValue", fill('a', 50, 4000))}, "operation/apply", first.get()).Error);
    EXPECT_FALSE(Post({Operation(1, "SetUserValue", fill('b', 50, 4000))}, "operation/apply", second.get()).Error);
    const PlayerStateResponse refused =
        Post({Operation(1, "SetUserValue", fill('c', 50, 4000))}, "operation/apply", third.get());
    ASSERT_TRUE(refused.Error);
    EXPECT_EQ(refused.Error->message, "The server keeps no more user values");
    EXPECT_TRUE(refused.UserData.empty());
    const PlayerStateResponse few =
        Post({Operation(2, "SetUserValue", fill('c', 2, 3000))}, "operation/apply", third.get());
    EXPECT_FALSE(few.Error);
    EXPECT_EQ(few.UserData.size(), 2u);
    // A value of the same length in place of another grows nothing.
    EXPECT_FALSE(Post({Operation(2, "SetUserValue", fill('a', 1, 4000))}, "operation/apply", first.get()).Error);
    Json keys = Json::Array();
    for (int key = 0; key < 50; ++key) {
        keys.Add(Format("a{0}", key));
    }
    Post({Operation(3, "DeleteUserValue", Json::Object({{"keys", keys}}))}, "operation/apply", first.get());
    EXPECT_FALSE(Post({Operation(3, "SetUserValue", fill('c', 50, 4000))}, "operation/apply", third.get()).Error);

    m_server.reset();
    Server::Database database(Files::Join(m_serverData.Path(), "server.sqlite"));
    const std::int64_t counted = database.First("SELECT bytes FROM store_bytes WHERE kind = 'values'")->Int(0);
    const std::int64_t held = database
                                  .First(
                                      "SELECT SUM((SELECT COALESCE(SUM(length(key) + length(value)), 0) FROM "
                                      "json_each(record, '$.userData'))) FROM player_records")
                                  ->Int(0);
    EXPECT_EQ(counted, held);
    EXPECT_LE(held, 512 << 10);
}

TEST_F(GameServerTest, APlayerKeepsOnlyTheNewestReportsOfOthers) {
    Json::ItemList reports;
    for (int id = 1; id <= 205; ++id) {
        reports.push_back(Operation(
            id, "ReportPlayer", Json::Object({{"reportedPlayerId", Format("someone-{0}", id)}, {"comments", "x"}})));
    }
    Post(reports);
    m_server.reset();
    Server::Database database(Files::Join(m_serverData.Path(), "server.sqlite"));
    const auto kept = database.Run("SELECT report FROM player_reports ORDER BY rowid");
    ASSERT_EQ(kept.size(), 200u);
    EXPECT_EQ(Json::Parse(kept.front().Text(0)).At("reportedPlayerId").AsString(), "someone-6");
    EXPECT_EQ(Json::Parse(kept.back().Text(0)).At("reportedPlayerId").AsString(), "someone-205");
}

TEST_F(GameServerTest, ADeletedPlayerTakesTheReportsByAndOfThemAlong) {
    const auto report = [](int id, const std::string& tag, const std::string& comments) {
        return Operation(id, "ReportPlayer", Json::Object({{"reportedPlayerId", tag}, {"comments", comments}}));
    };
    const std::string keptTag = Post().PlayerProfile->Tag;
    const auto leaving = Register();
    const std::string leavingTag = Post({}, "operation/apply", leaving.get()).PlayerProfile->Tag;
    Post({report(1, leavingTag, "about the one who leaves"), report(2, "SOMEONE", "about someone else")});
    Post({report(1, keptTag, "by the one who leaves"), report(2, "SOMEONE", "also by the one who leaves")},
         "operation/apply", leaving.get());

    Control("delete-player");
    m_server.reset();
    Server::Database database(Files::Join(m_serverData.Path(), "server.sqlite"));
    const auto kept = database.Run("SELECT player, report FROM player_reports");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Text(0), m_session->GetAccountId());
    EXPECT_EQ(Json::Parse(kept[0].Text(1)).At("comments").AsString(), "about someone else");
}

TEST_F(GameServerTest, AnyPlayerOfTheBackendShowsItsProgress) {
    const int coins = CoinsIn(Post({Coins(1, "InventoryWithdraw", 5)}, "login"));
    const auto newcomer = Register();
    const auto progressOf = [this](const std::string& playerId) {
        const HttpResponse response = Send("GET", "/game/player/" + playerId + "/public", "", Token());
        return std::pair(response.status, Json::TryParse(response.body).value_or(Json()));
    };

    const auto [status, mine] = progressOf(m_session->GetAccountId());
    EXPECT_EQ(status, 200);
    EXPECT_EQ(mine["currency"], coins);
    EXPECT_EQ(mine["playerName"], "Pip");
    const auto [newStatus, unmet] = progressOf(newcomer->GetAccountId());
    EXPECT_EQ(newStatus, 200);
    EXPECT_EQ(unmet["level"], 1);
    EXPECT_EQ(unmet["currency"], coins + 5);
    EXPECT_EQ(progressOf("nobody").first, 404);
}

TEST_F(GameServerTest, AStorePurchaseBecomesExactlyOneBundle) {
    const HttpFields bearer = {{"Authorization", "Bearer " + m_session->GetAccessToken().Token}};
    for (int attempt = 0; attempt < 2; ++attempt) {
        Send("POST", "/cloud/billing/1/apps/" + Parameters().ClientId + "/purchases",
             R"({"transactionId": "t1", "productId": "coins_small"})", bearer);
        EXPECT_EQ(BundlesIn(Post({}, "operation/wallet"), BundleSourceType::IAP), 1);
    }
    EXPECT_EQ(BundlesIn(Post({}, "login"), BundleSourceType::IAP), 1);
}

// The wallet lists every purchase kept, so what a purchase names is as short as the store's own names.
TEST_F(GameServerTest, APurchaseWithNamesBeyondTheStoresIsRefusedAndNotKept) {
    const HttpFields bearer = {{"Authorization", "Bearer " + m_session->GetAccessToken().Token}};
    const std::string billing = "/cloud/billing/1/apps/" + Parameters().ClientId;
    const std::string longName(1 << 20, 'x');
    const auto buy = [&](const std::string& transaction, const std::string& product) {
        const Json body = Json::Object({{"transactionId", transaction}, {"productId", product}});
        return Send("POST", billing + "/purchases", body.Dump(), bearer).status;
    };
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(buy(longName + std::to_string(index), "coins_small"), 400);
        EXPECT_EQ(buy(Format("t{0}", index), longName), 400);
    }
    EXPECT_EQ(buy("", "coins_small"), 400);
    EXPECT_EQ(buy(std::string(64, 'a'), "coins_small"), 200);
    EXPECT_EQ(buy("t9", "no_such_product"), 200);
    const HttpResponse wallet = Send("GET", billing + "/wallet", {}, bearer);
    EXPECT_EQ(Json::Parse(wallet.body).At("purchases").Size(), 2u);
    EXPECT_LT(wallet.body.size(), 1000u);
}

// A tier counts as bought only in its turn, and a paid one only for a purchase of its own product, which buys it once.
TEST_F(GameServerTest, AFreeTierIsGrantedOnceAndOnlyInItsTurn) {
    const SeasonalOfferEvent offer = *Post().SeasonalOfferEvents.at(0);
    ASSERT_FALSE(offer.Progress);
    const Json claim = Json::Object({{"productId", offer.TierAt(1)->IapId}});
    const auto bought = [&offer](int id, int tier) {
        return Operation(id, "SeasonalOfferTier", Json::Object({{"eventId", offer.EventId}, {"tierIndex", tier}}));
    };
    EXPECT_TRUE(Post({Operation(1, "ClaimFreeShopProduct", claim)}).Error);
    // Neither the paid first tier without a purchase, nor one past its turn, nor the first for another's product.
    const std::string purchases = "/cloud/billing/1/apps/" + Parameters().ClientId + "/purchases";
    const HttpFields bearer = {{"Authorization", "Bearer " + m_session->GetAccessToken().Token}};
    Send("POST", purchases, R"({"transactionId": "c1", "productId": "coins_small"})", bearer);
    PlayerStateResponse state = Post({bought(2, 0), Operation(3, "ClaimFreeShopProduct", claim)});
    EXPECT_TRUE(state.Error);
    EXPECT_EQ(BundlesIn(state, BundleSourceType::FreeShopProduct), 0);
    state = Post({bought(4, 2)});
    EXPECT_TRUE(state.Error);
    EXPECT_FALSE(state.SeasonalOfferEvents.at(0)->Progress);

    Send("POST", purchases, Json::Object({{"transactionId", "t1"}, {"productId", offer.TierAt(0)->IapId}}).Dump(),
         bearer);
    state = Post({bought(5, 0), Operation(6, "ClaimFreeShopProduct", claim),
                  Operation(7, "ClaimFreeShopProduct", claim), bought(8, 1), bought(9, 2)});
    EXPECT_EQ(BundlesIn(state, BundleSourceType::FreeShopProduct), 1);
    // The last tier wants a purchase of its own product.
    EXPECT_EQ(state.SeasonalOfferEvents.at(0)->CurrentTier(), 2);
    EXPECT_TRUE(state.Error);
}

Json WonLevel(int id, int level, Json eventScores) {
    return Operation(id, "SagaLevel",
                     Json::Object({{"level", level}, {"xpGained", 0}, {"eventScores", std::move(eventScores)}}));
}

Json WonLevel(int id, int level, const std::string& eventId, int score) {
    return WonLevel(id, level, Json::Object({{eventId, score}}));
}

// The one that runs is listed between the one before and the one after.
template <class T>
const T& Running(const std::vector<std::shared_ptr<T>>& events) {
    return *events.at(1);
}

TEST_F(GameServerTest, TheShopSellsEachRewardOnceForItsPriceAndTrustsALevelOnlySoFar) {
    const std::string shop = Running(Post().SinglePlayerEvents).EventId;
    // Where the kiosk opens.
    Control("level 8");
    EXPECT_TRUE(Post({WonLevel(1, 8, shop, 8)}).Error);
    Post({WonLevel(2, 8, shop, 7), WonLevel(3, 9, shop, 7), WonLevel(4, 10, shop, 7), WonLevel(5, 11, shop, 4)});

    const auto buy = [&shop](int id, int reward) {
        return Operation(id, "EventRewardPurchase", Json::Object({{"eventId", shop}, {"rewardIndex", reward}}));
    };
    const PlayerStateResponse bought = Post({buy(6, 1), buy(7, 1), buy(8, 3), buy(9, 9)});
    EXPECT_TRUE(bought.Error);
    const SinglePlayerEventResponse& event = Running(bought.SinglePlayerEvents);
    EXPECT_EQ(event.Progress.Score, 25 - event.PricedRewards[1].Price);
    EXPECT_EQ(event.Progress.RewardsPurchased, std::vector<int>{1});
    EXPECT_EQ(BundlesIn(bought, BundleSourceType::EventRewardPurchase), 1);
    EXPECT_EQ(BundlesIn(bought, BundleSourceType::ShopEvent), 0);
}

// The round's number written with a leading zero, as a client could send it.
std::string Alias(const std::string& eventId) {
    const std::size_t digits = eventId.find_first_of("0123456789");
    return eventId.substr(0, digits) + "0" + eventId.substr(digits);
}

TEST_F(GameServerTest, AnEventsIdWrittenAnotherWayEarnsItsRewardsNoSecondTime) {
    MoveToAFreshTugOfWar();
    Control("level 16");
    const PlayerStateResponse fresh = Post();
    const std::string shop = Running(fresh.SinglePlayerEvents).EventId;
    const std::string tugId = fresh.TeamVsTeamEvents.back()->EventId;

    const auto buy = [](int id, const std::string& eventId) {
        return Operation(id, "EventRewardPurchase", Json::Object({{"eventId", eventId}, {"rewardIndex", 0}}));
    };
    const auto join = [](int id, const std::string& eventId) {
        return Operation(id, "JoinTeamVsTeamEvent", Json::Object({{"eventId", eventId}, {"team", 1}}));
    };
    const PlayerStateResponse state =
        Post({WonLevel(1, 16, shop, 7), WonLevel(2, 17, shop, 7), WonLevel(3, 18, Alias(shop), 7), buy(4, shop),
              buy(5, Alias(shop)), join(6, tugId), join(7, Alias(tugId))});
    EXPECT_TRUE(state.Error);
    EXPECT_EQ(BundlesIn(state, BundleSourceType::EventRewardPurchase), 1);

    Control(Format("advance {0}", (state.TeamVsTeamEvents.back()->End - state.serverTime) / 1000 + 60));
    EXPECT_EQ(BundlesIn(Post(), BundleSourceType::TeamVsTeamEventCompletion), 1);
}

TEST_F(GameServerTest, NoEventCountsAPlayerBelowItsLevelOrALostLevel) {
    MoveToAFreshTugOfWar();
    const PlayerStateResponse fresh = Post();
    const Json join = Json::Object({{"eventId", fresh.TeamVsTeamEvents.back()->EventId}, {"team", 1}});
    const std::string challenge = Running(fresh.EndGameEvents).EventId;
    const auto played = [&challenge](int id, const char* result) {
        return Operation(
            id, "EndGameLevel",
            Json::Object({{"eventId", challenge}, {"levelIndex", 1}, {"xpGained", 5}, {"result", result}}));
    };
    const PlayerStateResponse early = Post({Operation(1, "JoinTeamVsTeamEvent", join), played(2, "Success")});
    EXPECT_TRUE(early.Error);
    EXPECT_FALSE(early.TeamVsTeamEvents.back()->Progress);
    EXPECT_EQ(Running(early.EndGameEvents).Progress.Score, 0);

    Control("level 46");
    const PlayerStateResponse state =
        Post({Operation(3, "JoinTeamVsTeamEvent", join), played(4, "Fail"), played(5, "Success")});
    EXPECT_FALSE(state.Error);
    EXPECT_TRUE(state.TeamVsTeamEvents.back()->Progress);
    EXPECT_EQ(Running(state.EndGameEvents).Progress.Score, 1);
}

// The game tells of a challenge's level won after the challenge ended with no event: the win earns its experience,
// and no challenge a point; and only a player who has finished the saga plays one.
TEST_F(GameServerTest, AChallengesLevelWonAfterItsEndEarnsItsExperienceAndNoPoint) {
    const auto xpOf = [](const PlayerStateResponse& state) {
        InventoryItemList list;
        list.stackedItems = state.Inventory->Items;
        return list.CountOf(ItemType::Progress, "PlayerXP");
    };
    const auto won = [](int id) {
        return Operation(id, "EndGameLevel", Json::Object({{"eventId", ""}, {"xpGained", 40}}));
    };
    EXPECT_TRUE(Post({won(1)}).Error);

    Control("level 46");
    const PlayerStateResponse before = Post();
    const PlayerStateResponse after = Post({won(2)});
    EXPECT_FALSE(after.Error);
    EXPECT_EQ(xpOf(after), xpOf(before) + 40);
    EXPECT_EQ(Running(after.EndGameEvents).Progress.Score, 0);
}

// A race is listed while it runs, and after it while the player has progress in it, until the next one ends. The
// progress of the races before is no more use, and goes, so that the record does not grow race after race.
TEST_F(GameServerTest, ARaceIsKeptOnlyWhileItIsListed) {
    Control("level 20");
    std::vector<std::string> joined;
    for (int race = 1; race <= 3; ++race) {
        const PlayerStateResponse running = Post();
        joined.push_back(running.RaceEvents.back()->EventId);
        EXPECT_FALSE(Post({Operation(race, "JoinRaceEvent", Json::Object({{"eventId", joined.back()}}))}).Error);
        Control(Format("advance {0}", (running.RaceEvents.back()->End - running.serverTime) / 1000 + 60));
    }
    const PlayerStateResponse state = Post();
    ASSERT_EQ(state.RaceEvents.size(), 2);
    EXPECT_EQ(state.RaceEvents.front()->EventId, joined.back());
    EXPECT_TRUE(state.RaceEvents.front()->Progress);

    m_server.reset();
    Server::Database database(Files::Join(m_serverData.Path(), "server.sqlite"));
    const auto record = database.First("SELECT record FROM player_records");
    ASSERT_TRUE(record);
    EXPECT_EQ(FromJsonText<Server::PlayerRecord>(record->Text(0)).races.Keys(), std::vector{joined.back()});
}

// A level won before, such as one that a second device sends late, brings no tokens and counts for no race.
TEST_F(GameServerTest, AReplayCountsForNoEvent) {
    MoveToAFreshTugOfWar();
    Control("level 20");
    const PlayerStateResponse fresh = Post();
    const std::string shop = Running(fresh.SinglePlayerEvents).EventId;
    const std::string tugId = fresh.TeamVsTeamEvents.back()->EventId;
    const std::string race = fresh.RaceEvents.back()->EventId;
    Post({Operation(1, "JoinTeamVsTeamEvent", Json::Object({{"eventId", tugId}, {"team", 1}})),
          Operation(2, "JoinRaceEvent", Json::Object({{"eventId", race}}))});

    const auto played = [&](const PlayerStateResponse& state) {
        return std::tuple(Running(state.SinglePlayerEvents).Progress.Score,
                          state.TeamVsTeamEvents.back()->Progress->Score,
                          state.RaceEvents.back()->Progress->LevelIndex);
    };
    Json::ItemList replays;
    for (int id = 3; id < 43; ++id) {
        replays.push_back(WonLevel(id, 19 - id % 19, Json::Object({{shop, 7}, {tugId, 2 * id}})));
    }
    const PlayerStateResponse replayed = Post(std::move(replays));
    EXPECT_FALSE(replayed.Error);
    EXPECT_EQ(played(replayed), std::tuple(0, 0, -1));
    EXPECT_EQ(played(Post({WonLevel(43, 20, Json::Object({{shop, 7}, {tugId, 90}}))})), std::tuple(7, 1, 0));
}

// As many of an event's tokens as the game's distribution can put into one level, and no more: alone, an event gets
// all that is drawn; shared, half of what is drawn with the bonfire's extra ones.
TEST_F(GameServerTest, ALevelBringsNoMoreOfAnEventsTokensThanItCanHold) {
    const PlayerStateResponse fresh = Post();
    const std::string fire = Running(fresh.CollectionEvent).EventId;
    const std::string shop = Running(fresh.SinglePlayerEvents).EventId;
    const std::string distribution = "config GameParameterData.TokenDistributorConfig";
    const std::pair<std::string, int> tunings[] = {
        {"", 7},
        {distribution + ".maxMultiplier 20", 15},
        {distribution + ".minTokens 30", 30},
        {distribution + " null", 0},
    };
    // Where both events open.
    Control("level 8");
    int id = 0;
    int level = 8;
    int fireScore = 0;
    for (const auto& [tuning, most] : tunings) {
        SCOPED_TRACE(tuning);
        if (!tuning.empty()) Control(tuning);
        EXPECT_TRUE(Post({WonLevel(++id, level, fire, fireScore + most + 1)}).Error);
        EXPECT_TRUE(Post({WonLevel(++id, level, shop, most + 1)}).Error);
        const PlayerStateResponse state =
            Post({WonLevel(++id, level, fire, fireScore + most), WonLevel(++id, level + 1, shop, most)});
        level += 2;
        EXPECT_FALSE(state.Error);
        EXPECT_EQ(Running(state.CollectionEvent).Progress.Score, fireScore += most);
    }
}

// The server's own figure for the bonfire's extra tokens is the game's.
TEST_F(GameServerTest, TheBonfiresExtraTokensAreThoseOfTheGamesSpawner) {
    const Ref<BonfireLevelSpawner> spawner = AssetLibrary::Find<BonfireLevelSpawner>("BonfireLevelSpawner");
    ASSERT_TRUE(spawner);
    const Json described = ToJson(*spawner);
    int most = 0;
    for (const Json& addend : described.At("m_addends").Items()) {
        most = std::max(most, addend.At("addend").AsInt());
    }
    const std::string file = Files::Join(ServedFolder(), "server/liveEvents.json");
    EXPECT_EQ(Json::ParseAuthored(Files::Read(file), file).At("bonfire").At("mostExtraTokens").AsInt(), most);
}

TEST_F(GameServerTest, AnEndedBonfireGivesThePlaceItsRewardOnce) {
    const CollectionEventResponse fire = Running(Post().CollectionEvent);
    Control("live-event-score bonfire 163");
    Control("level 6");
    Post({WonLevel(1, 6, fire.EventId, 167), WonLevel(2, 7, fire.EventId, 170), WonLevel(3, 8, fire.EventId, 169)});
    Control(Format("advance {0}", (fire.End - fire.Start) / 1000));

    const Json complete = Json::Object();
    const PlayerStateResponse ended =
        Post({Operation(4, "CompleteEvent", complete), Operation(5, "CompleteEvent", complete)});
    const CollectionEventResponse& before = *ended.CollectionEvent.at(0);
    ASSERT_EQ(before.EventId, fire.EventId);
    EXPECT_EQ(before.Progress.Score, 170);
    EXPECT_EQ(before.Leaderboard->Players.at(0).Score, 170);
    EXPECT_EQ(BundlesIn(ended, BundleSourceType::BonfireEvent), 1);
}

// Each challenge level past the saga brings experience, and every few a sun chest, so that batch after batch brings the
// record to its most unopened bundles. Each batch costs what its operations do, and the next player is answered
// meanwhile.
TEST_F(GameServerTest, LongBatchesOnALargeRecordLeaveTheOtherPlayersAnswered) {
    // Levels by the thousand, as no player could win them.
    m_serverLimits.shortestLevelSeconds = 0;
    RestartServer();
    const std::unique_ptr<Skerry::Session> other = Register();
    Post({}, "operation/apply", other.get());
    Post();
    Control("level 46");
    const PlayerStateResponse fresh = Post();
    const std::string challenge = Running(fresh.EndGameEvents).EventId;
    constexpr int Batches = 16;
    constexpr int Levels = 1000;
    std::string last;
    // Each batch is sent once by a player of a small record too, for whom the server refuses every level, one by one:
    // what a batch costs on the large record is measured against it, in the same run.
    std::vector<double> waits;
    std::vector<double> fewWaits;
    for (int batch = 0; batch < Batches; ++batch) {
        Json::ItemList levels;
        for (int id = batch * Levels + 1; id <= (batch + 1) * Levels; ++id) {
            levels.push_back(Operation(id, "EndGameLevel",
                                       Json::Object({{"eventId", challenge}, {"levelIndex", id}, {"xpGained", 140}})));
        }
        const std::string body = BodyOf(Json::ItemList(levels));
        const auto few = SendLater("POST", "/game/operation/apply", body, Token(other.get()));
        Await([&] { return few->response.has_value(); });
        const auto sent = SendLater("POST", "/game/operation/apply", BodyOf(std::move(levels)), Token());
        const auto meanwhile = SendLater("POST", "/game/operation/apply", BodyOf({}), Token(other.get()));
        Await([&] { return sent->response && meanwhile->response; });
        ASSERT_EQ(sent->response->status, 200);
        EXPECT_EQ(meanwhile->response->status, 200);
        EXPECT_LT(meanwhile->seconds, 1.0 * Slowness()) << "batch " << batch;
        waits.push_back(meanwhile->seconds);
        fewWaits.push_back(few->seconds);
        last = sent->response->body;
    }
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    // About twice as long, where a copy of the whole record at each operation made it twenty times.
    EXPECT_LT(median(waits), 6 * median(fewWaits));
    const PlayerStateResponse state = FromJsonText<PlayerStateResponse>(last);
    EXPECT_FALSE(state.Error);
    EXPECT_EQ(state.Operation, Batches * Levels);
    EXPECT_EQ(Running(state.EndGameEvents).Progress.Score, Batches * Levels);
    EXPECT_EQ(state.Inventory->Bundles.size(), 1000);

    // A level that brings a sun chest and then too many of the shop's tokens leaves the large record as it was.
    Control("inventory Progress PlayerXP 499");
    const PlayerStateResponse before = Post();
    const Json tooMany = Json::Object({{Running(fresh.SinglePlayerEvents).EventId, 99}});
    const PlayerStateResponse after = Post({Operation(Batches * Levels + 1, "EndGameLevel",
                                                      Json::Object({{"eventId", challenge},
                                                                    {"levelIndex", Batches * Levels + 1},
                                                                    {"xpGained", 140},
                                                                    {"eventScores", tooMany}}))});
    EXPECT_TRUE(after.Error);
    EXPECT_EQ(ToJson(after.Inventory).Dump(), ToJson(before.Inventory).Dump());
    EXPECT_EQ(Running(after.EndGameEvents).Progress.Score, Batches * Levels);
}

TEST_F(GameServerTest, AServerKilledInMidRequestLosesNothingThatItConfirmed) {
    const int startingCoins = CoinsIn(Post());
    m_server.reset();

    // The shell prints its id and then becomes the server, which prints its address last on the line.
    const std::string command = Format("echo $$; exec '{0}/../bin/slingcart-server' --port 0 --data-dir '{1}'",
                                       ServedFolder(), m_serverData.Path());
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    int processId = 0;
    char url[64] = {};
    ASSERT_EQ(std::fscanf(output.get(), "%d Serving. Join with: ./play --server %63s", &processId, url), 2);

    int confirmed = 0;
    int answered = 0;
    constexpr int Batches = 40;
    Json::ItemList queue;
    for (int id = 1; id <= Batches; ++id) {
        queue.push_back(Coins(id, "InventoryWithdraw", 1));
        HttpRequest request = HttpRequest::WithJson("POST", std::string(url) + "/game/operation/apply", BodyOf(queue));
        request.headers.push_back(Token().front());
        Http::Send(request, Owner::Run(), [&](const HttpResponse& response) {
            ++answered;
            if (response.Succeeded())
                confirmed = std::max(confirmed, Json::Parse(response.body)["lastOperationId"].AsInt());
        });
    }
    while (answered == 0) {
        RunFrames();
    }
    kill(processId, SIGKILL);
    Await([&] { return answered == Batches; });
    // The folder is the killed server's until it has ended; a server started before then is refused it.
    output.reset();

    RestartServer();
    const PlayerStateResponse state = Post();
    EXPECT_GT(confirmed, 0);
    EXPECT_GE(state.Operation, confirmed);
    EXPECT_EQ(CoinsIn(state), startingCoins - state.Operation);
}

} // namespace

TEST_F(GameServerTest, AnSltSetIsCountedLevelByLevelOnItsOwnLivesAndEarnsItsChests) {
    Post({}, "login");
    Control("level 22");
    const auto sltEvents = [](const PlayerStateResponse& state) {
        std::vector<SinglePlayerEventResponse> events;
        for (const auto& listed : state.SinglePlayerEvents) {
            if (listed->EventType == "SLT") events.push_back(*listed);
        }
        return events;
    };
    // The set's lives come back over hours, so it starts from the beginning of an event, whatever the time of day.
    const PlayerStateResponse before = Post();
    ASSERT_EQ(sltEvents(before).size(), 2U);
    Control("advance " + std::to_string((sltEvents(before)[0].End - before.serverTime) / 1000 + 1));
    const PlayerStateResponse fresh = Post();
    ASSERT_TRUE(fresh.SLT);
    ASSERT_EQ(sltEvents(fresh).size(), 2U);
    const SinglePlayerEventResponse event = sltEvents(fresh)[0];
    EXPECT_LE(event.Start, fresh.serverTime);
    EXPECT_GT(event.End, fresh.serverTime);
    EXPECT_EQ(sltEvents(fresh)[1].Start, event.End);
    EXPECT_EQ(fresh.SLT->Lives, 3);

    const Json join = Json::Object({{"eventId", event.EventId}});
    const auto level = [&event](int index, const char* result = "Success") {
        return Json::Object({{"eventId", event.EventId}, {"level", index}, {"xpGained", 5}, {"result", result}});
    };
    // A level out of turn is refused, and a lost one counts for nothing.
    PlayerStateResponse state = Post({Operation(1, "JoinSltEvent", join), Operation(2, "SltLevel", level(1)),
                                      Operation(3, "SltLevel", level(0, "Fail")), Operation(4, "JoinSltEvent", join),
                                      Operation(5, "SltLevel", level(0))});
    EXPECT_EQ(state.Error.value_or(OperationError()).code, OperationError::ConfigError);
    EXPECT_EQ(state.SLT->Lives, 1);
    EXPECT_EQ(state.SLT->LevelsCompleted, 1);
    EXPECT_GT(state.SLT->NextLifeTimestamp, state.serverTime);

    // Without a life there is no joining, and a level that no join started counts for nothing.
    state = Post({Operation(6, "JoinSltEvent", join), Operation(7, "JoinSltEvent", join),
                  Operation(8, "SltLevel", level(1)), Operation(9, "SltLevel", level(2))});
    EXPECT_EQ(state.Error.value_or(OperationError()).code, OperationError::ConfigError);
    EXPECT_EQ(state.SLT->Lives, 0);
    EXPECT_EQ(state.SLT->LevelsCompleted, 2);
    EXPECT_EQ(BundlesIn(state, BundleSourceType::SltEvent), 0);

    // The lives come back by the clock; the last level of the set earns the mini chest.
    Control("advance 7200");
    state = Post({Operation(10, "JoinSltEvent", join), Operation(11, "SltLevel", level(2))});
    EXPECT_FALSE(state.Error) << state.Error.value_or(OperationError()).message;
    EXPECT_EQ(state.SLT->LevelsCompleted, 3);
    EXPECT_EQ(state.SLT->TotalEventsCompleted, 1);
    EXPECT_EQ(state.SLT->LastCompletedEventId, event.EventId);
    EXPECT_EQ(BundlesIn(state, BundleSourceType::SltEvent), 1);
    EXPECT_EQ(BundlesIn(state, BundleSourceType::SltEventEpic), 0);

    // The next event starts the set again.
    Control("advance 172800");
    state = Post();
    EXPECT_NE(sltEvents(state).at(0).EventId, event.EventId);
    EXPECT_EQ(state.SLT->LevelsCompleted, 0);
    EXPECT_EQ(state.SLT->TotalEventsCompleted, 1);
    EXPECT_EQ(state.SLT->Lives, 3);
}
