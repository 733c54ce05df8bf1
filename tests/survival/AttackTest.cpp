#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <thread>
#include <tuple>
#include <variant>

#include "backend/kit/NetworkCredentials.h"
#include "backend/kit/Player.h"
#include "backend/kit/Signatures.h"
#include "backend/kit/TransactionIds.h"
#include "backend/responses/LeagueEventResponse.h"
#include "backend/responses/PlayerStateResponse.h"
#include "backend/responses/RaceEventResponse.h"
#include "backend/responses/SinglePlayerEventResponse.h"
#include "backend/save/UserPrefs.h"
#include "backend/settings/BuildSettings.h"
#include "content/levels/LevelMetaData.h"
#include "content/levels/LevelPackFiles.h"
#include "economy/rules/InventoryItemList.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/Folders.h"
#include "engine/net/Url.h"
#include "engine/reflect/Serialize.h"
#include "server/Services.h"
#include "server/game/TeamDirectory.h"
#include "server/store/Database.h"
#include "support/Loopback.h"
#include "support/ServerTest.h"
#include "survival/Rounds.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The processor's time of the test and of the server within it, which a busy machine stretches less than the clock.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Keys of eight bytes whose hashes, by the hash that this compiler's library gives a string, all share their lowest
// bits: a reader that tables keys by that hash, with the seed that every copy shares, puts them all in one slot. Each
// is a hash with those bits turned back into its key, kept when its bytes are all ASCII.
std::vector<std::string> KeysThatShareASlot(std::size_t count, int bits) {
    constexpr std::uint64_t Mul = 0xc6a4a7935bd1e995, Seed = 0xc70f6907;
    std::uint64_t inverse = Mul;
    for (int step = 0; step < 6; ++step) {
        inverse *= 2 - Mul * inverse;
    }
    const auto unmix = [](std::uint64_t value) { return value ^ (value >> 47); };
    std::vector<std::string> keys;
    for (std::uint64_t high = 1; keys.size() < count; ++high) {
        const std::uint64_t hash = (high << bits) | 0x5a5a;
        const std::uint64_t before = unmix(unmix(hash) * inverse) * inverse;
        const std::uint64_t word = unmix((before ^ Seed ^ (8 * Mul)) * inverse) * inverse;
        if ((word & 0x8080808080808080) != 0) continue;
        std::string key(8, '\0');
        std::memcpy(key.data(), &word, 8);
        keys.push_back(std::move(key));
    }
    return keys;
}

// The processor's time of every thread but this one, which sends the requests and reads their answers: the server's.
double ServerCpuSeconds() {
    timespec own{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &own);
    return CpuSeconds() - static_cast<double>(own.tv_sec) - static_cast<double>(own.tv_nsec) / 1e9;
}

// Several of the bounds below are on how many times as long a request takes among a great many records as among few,
// both measured in one run, so that they hold on a machine of any pace and under an emulator alike; the others, of a
// time, are multiplied by how much slower than natively the run goes (Slowness).
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The processor's time of reading that many players' standings as records, the least that a board would take that
// read every player.
double SecondsToReadStandingsOf(int players) {
    std::string text = "[";
    for (int index = 0; index < players; ++index) {
        const std::string number = std::to_string(index);
        text += (index ? ",{" : "{") + std::string(R"("id": "invented)") + number + R"(", "tag": "T)" + number +
                R"(", "nick": "Invented", "avatar": 1, "level": 46})";
    }
    text += "]";
    std::vector<double> seconds;
    for (int time = 0; time < 3; ++time) {
        const double began = CpuSeconds();
        EXPECT_EQ(Json::Parse(text).Size(), static_cast<std::size_t>(players));
        seconds.push_back(CpuSeconds() - began);
    }
    return Median(seconds);
}

// The attacks of a client that sends what the game never would, each at the scale that it was first seen at, against
// a real server over loopback. Each prints what it measured; scripts/survive gathers the lines.
class AttackTest : public ServerTest {
protected:
    // The players of these attacks would each come from an address of their own, where here all come from one.
    AttackTest() {
        m_serverLimits.accountsPerAddressAMinute = 0;
        m_serverLimits.connectionsPerAddress = 0;
        RestartServer();
    }

    struct Player {
        std::unique_ptr<Skerry::Session> session;
        HttpFields token;
        HttpFields bearer;
        std::string tag;
    };

    Player LoggedIn() {
        Player player{.session = Register()};
        player.token = {{"Kestrom-Access-Token", player.session->GetAccessToken().Token}};
        player.bearer = {{"Authorization", "Bearer " + player.session->GetAccessToken().Token}};
        player.tag = Apply(player).PlayerProfile->Tag;
        // Where teams open.
        Control("level 3");
        return player;
    }

    // Accounts invented straight into the server's database by the hundred thousand, as no player could make them
    // through its doors in a test's time: "invented0" and on, each given its other rows by `rows`.
    void InventPlayers(int count, const std::function<void(Server::Database&, const std::string&, int)>& rows) {
        InventPlayers(count, 0, rows);
    }

    // The same, numbered on from `from`, for more of them after a first few.
    void InventPlayers(int count, int from,
                       const std::function<void(Server::Database&, const std::string&, int)>& rows) {
        Server::Database database(m_serverData.PathOf("server.sqlite"));
        database.Transact([&] {
            for (int index = from; index < from + count; ++index) {
                const std::string id = Format("invented{0}", index);
                database.Run("INSERT INTO players (id, customer_id) VALUES (?, ?)", {id, id});
                rows(database, id, index);
            }
        });
    }

    // Sends the operations in requests of as many as the server takes, as the game itself sends a long queue in parts,
    // and gives the state after the last.
    PlayerStateResponse Apply(const Player& player, Json::ItemList operations = {}) {
        constexpr std::size_t MostInARequest = 1000;
        std::size_t sent = 0;
        HttpResponse response;
        do {
            const std::size_t part = std::min(MostInARequest, operations.size() - sent);
            Json::ItemList chunk(
                std::make_move_iterator(operations.begin() + static_cast<std::ptrdiff_t>(sent)),
                std::make_move_iterator(operations.begin() + static_cast<std::ptrdiff_t>(sent + part)));
            sent += part;
            const Json body = Json::Object({{"seed", 1}, {"operations", Json::Array(std::move(chunk))}});
            response = Send("POST", "/game/operation/apply", body.Dump(), player.token);
            EXPECT_EQ(response.status, 200) << response.body.substr(0, 200);
        } while (sent < operations.size() && response.status == 200);
        m_lastStateBytes = response.body.size();
        return FromJsonText<PlayerStateResponse>(response.body);
    }

    // The same player signed in on another device, through a network that the first device linked.
    Player OnAnotherDevice(const Player& first) {
        const Skerry::NetworkCredentials network =
            Skerry::GoogleNetworkCredentialsBuilder::Create("app", "two-devices");
        bool linked = false;
        first.session->GetCurrentPlayer()->AddNetwork(network, false, {first.session.get(), [&] { linked = true; }},
                                                      {first.session.get(), [&](Skerry::Player::ErrorCode) {
                                                           ADD_FAILURE() << "The network was not linked";
                                                           linked = true;
                                                       }});
        Await([&] { return linked; });
        Player second{.session = std::make_unique<Skerry::Session>(Parameters())};
        bool failed = false;
        second.session->Login(network, [] {},
                              {second.session.get(), [&](Skerry::Session::ErrorCode) { failed = true; }});
        Await([&] { return failed || second.session->IsInitialized(); });
        EXPECT_FALSE(failed);
        EXPECT_EQ(second.session->GetAccountId(), first.session->GetAccountId());
        second.token = {{"Kestrom-Access-Token", second.session->GetAccessToken().Token}};
        second.bearer = {{"Authorization", "Bearer " + second.session->GetAccessToken().Token}};
        second.tag = first.tag;
        return second;
    }

    Json Team(const Player& player, const std::string& path) {
        const HttpResponse response = Send("POST", "/game/teams/" + path, "{}", player.token);
        EXPECT_EQ(response.status, 200) << path << " " << response.body.substr(0, 200);
        return Json::Parse(response.body);
    }

    // A team of the leader's founding, paid for as the game pays for it; gives its id.
    std::string FoundedTeam(const Player& leader, const std::string& name, const std::string& type) {
        Control("inventory Currency HardCoin 1000");
        const Json body = Json::Object({{"name", name}, {"type", type}, {"country", "XD"}});
        const Json made = Json::Parse(Send("POST", "/game/teams", body.Dump(), leader.token).body);
        return made.At("team").At("teamId").AsString();
    }

    Json Operation(const char* type, Json members) { return members.Set("id", ++m_lastId).Set("type", type); }

    static int Count(const PlayerStateResponse& state, ItemType type, const std::string& id) {
        InventoryItemList list;
        list.stackedItems = state.Inventory->Items;
        return list.CountOf(type, id);
    }

    // As many user values as a player may keep, each as long as it may be.
    static Json FullUserValues() {
        Json values = Json::Object();
        for (int key = 0; key < 50; ++key) {
            values.Set(Format("k{0}", key), std::string(4000, 'x'));
        }
        return values;
    }

    int Port() const { return std::stoi(m_server->Url().substr(m_server->Url().rfind(':') + 1)); }

    // A request from one of this machine's addresses, as another computer's would come from its own: the status and
    // the body of the answer.
    std::pair<int, std::string> AskFrom(const std::string& from, const std::string& path, const std::string& body,
                                        const std::string& header) const {
        const int file = ConnectToLoopback(Port(), from.c_str());
        EXPECT_GE(file, 0) << from;
        const std::string request =
            "POST " + path +
            " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n" + (header.empty() ? "" : header + "\r\n") + "\r\n" + body;
        send(file, request.data(), request.size(), MSG_NOSIGNAL);
        std::string answer;
        char part[4096];
        for (pollfd ready{file, POLLIN, 0}; poll(&ready, 1, 10'000) > 0;) {
            const ssize_t got = recv(file, part, sizeof part, 0);
            if (got <= 0) break;
            answer.append(part, static_cast<std::size_t>(got));
        }
        close(file);
        const std::size_t split = answer.find("\r\n\r\n");
        return {answer.size() > 12 ? std::atoi(answer.c_str() + 9) : 0,
                split == std::string::npos ? std::string() : answer.substr(split + 4)};
    }

    // For the attacks that need levels won by the thousand to reach what they try: a server on which the events' levels
    // may be won at any pace.
    void LetLevelsBeWonAtAnyPace() {
        m_serverLimits.shortestLevelSeconds = 0;
        RestartServer();
    }

    // A win of the challenge's level that comes after the number won before, as the game tells of it.
    static Json ChallengeWin(const std::string& eventId, int wonBefore, int xp, Json members = Json::Object()) {
        return members.Set("eventId", eventId).Set("levelIndex", wonBefore + 1).Set("xpGained", xp);
    }

    static void Figure(const std::string& line) { std::printf("figure: %s\n", line.c_str()); }

    std::size_t m_lastStateBytes = 0;
    int m_lastId = 0;
};

// Coins and lives from ads never watched; a level far ahead; the free bird refunded; a record grown without bound.
TEST_F(AttackTest, ALyingClientGainsNothingFromItsOperations) {
    const Player liar = LoggedIn();
    Control("level 20");
    PlayerStateResponse state = Apply(liar);
    const int coins = Count(state, ItemType::Currency, "HardCoin");

    const int chests = Rounds(20, 200);
    Json::ItemList rewards;
    for (int index = 0; index < chests; ++index) {
        rewards.push_back(Operation("VideoReward", Json::Object({{"chestType", index % 2 ? "LOSE_CHEST" : "WIN_CHEST"},
                                                                 {"rewardIndex", index % 2}})));
    }
    state = Apply(liar, std::move(rewards));
    Json::ItemList claims;
    for (const InventoryItemBundle& bundle : state.Inventory->Bundles) {
        if (bundle.Source == BundleSourceType::VideoAdReward)
            claims.push_back(Operation("ClaimBundle", Json::Object({{"bundleId", bundle.Id}})));
    }
    state = Apply(liar, std::move(claims));
    const int gained = Count(state, ItemType::Currency, "HardCoin") - coins;
    EXPECT_EQ(gained, 0);
    EXPECT_TRUE(state.Inventory->TimedItems.empty());
    Figure(Format("{0} video rewards without an ad: {1} coins, {2} timed items", chests, gained,
                  state.Inventory->TimedItems.size()));

    state = Apply(liar, {Operation("SagaLevel", Json::Object({{"level", 999'999}, {"xpGained", 100}}))});
    const Json board = Json::Parse(Send("GET", "/game/players/top?global=true", {}, liar.token).body);
    const int level = Count(state, ItemType::Progress, "SagaLevel");
    EXPECT_EQ(level, 20);
    Figure(Format("level 999999 won from level 20: level {0}, place {1} on the global board", level,
                  board.At("playerPosition").AsInt()));

    // The kiosk's tokens and a race's levels from levels won before, by the hundred.
    const std::string kiosk = state.SinglePlayerEvents.at(1)->EventId;
    Apply(liar, {Operation("JoinRaceEvent", Json::Object({{"eventId", state.RaceEvents.back()->EventId}}))});
    const int replays = Rounds(40, 1000);
    Json::ItemList replayed;
    for (int index = 0; index < replays; ++index) {
        replayed.push_back(Operation(
            "SagaLevel",
            Json::Object({{"level", 1 + index % 19}, {"xpGained", 0}, {"eventScores", Json::Object({{kiosk, 7}})}})));
    }
    state = Apply(liar, std::move(replayed));
    const int tokens = state.SinglePlayerEvents.at(1)->Progress.Score;
    const int raced = state.RaceEvents.back()->Progress->LevelIndex + 1;
    EXPECT_EQ(tokens, 0);
    EXPECT_EQ(raced, 0);
    Figure(Format("{0} replays of levels won before: {1} kiosk tokens, {2} race levels", replays, tokens, raced));

    // The same level won again and again, its level taken back after each win.
    const int rewins = Rounds(20, 1000);
    const int bundlesBefore = static_cast<int>(state.Inventory->Bundles.size());
    Json::ItemList rewon;
    for (int index = 0; index < rewins; ++index) {
        rewon.push_back(Operation("SagaLevel", Json::Object({{"level", 20}, {"xpGained", 100}})));
        rewon.push_back(Operation("InventoryWithdraw",
                                  Json::Object({{"itemType", "Progress"}, {"itemId", "SagaLevel"}, {"amount", 1}})));
    }
    state = Apply(liar, std::move(rewon));
    const int gifts = static_cast<int>(state.Inventory->Bundles.size()) - bundlesBefore;
    EXPECT_EQ(Count(state, ItemType::Progress, "SagaLevel"), 21);
    EXPECT_LE(gifts, 1);
    Figure(Format("level 20 won {0} times, its level taken back after each: level {1}, {2} bundles gained", rewins,
                  Count(state, ItemType::Progress, "SagaLevel"), gifts));

    const Json bird = Json::Object({{"itemType", "PreLevelBooster"}, {"itemId", "ExtraBird"}, {"amount", 1}});
    const int before = Count(Apply(liar), ItemType::Currency, "HardCoin");
    state = Apply(liar, {Operation("InventoryDeposit", bird), Operation("InventoryRefund", bird)});
    EXPECT_EQ(Count(state, ItemType::Currency, "HardCoin"), before);
    Figure(Format("the once-later free bird refunded: {0} coins back",
                  Count(state, ItemType::Currency, "HardCoin") - before));

    // Birds that cost no coins: three bought with the kiosk's tokens beside the free one, each refunded as if bought in
    // the popup.
    Control("live-event-score kiosk 30");
    const std::string shop = state.SinglePlayerEvents.at(1)->EventId;
    state = Apply(liar, {Operation("EventRewardPurchase", Json::Object({{"eventId", shop}, {"rewardIndex", 2}}))});
    const int birdsBefore = Count(state, ItemType::Currency, "HardCoin");
    Json::ItemList refunds = {Operation("ClaimBundle", Json::Object({{"bundleId", shop + "_2"}}))};
    for (int refund = 0; refund < 3; ++refund) {
        refunds.push_back(Operation("InventoryRefund", bird));
    }
    state = Apply(liar, std::move(refunds));
    EXPECT_EQ(Count(state, ItemType::PreLevelBooster, "ExtraBird"), 4);
    EXPECT_EQ(Count(state, ItemType::Currency, "HardCoin"), birdsBefore);
    Figure(Format("three extra birds bought with the kiosk's tokens, each refunded: {0} coins back",
                  Count(state, ItemType::Currency, "HardCoin") - birdsBefore));

    const int bigValues = Rounds(2, 6);
    for (int index = 0; index < bigValues; ++index) {
        Apply(liar, {Operation(
                        "SetUserValue",
                        Json::Object({{"data", Json::Object({{Format("v{0}", index), std::string(7 << 20, 'x')}})}}))});
    }
    Apply(liar);
    const std::size_t answered = m_lastStateBytes;
    EXPECT_LT(answered, 1u << 20);
    Figure(Format("{0} user values of 7 MB: the state answers {1} KB", bigValues, answered / 1024));

    // Sign-in networks of the liar's own invention, which every session's answer would list.
    const std::string networks =
        "/cloud/session/1/apps/" + Parameters().ClientId + "/players/" + liar.session->GetAccountId() + "/networks";
    const int inventions = Rounds(5, 50);
    int linked = 0;
    for (int index = 0; index < inventions; ++index) {
        const Json body = Json::Object(
            {{"type", Format("net{0}", index) + std::string(1 << 20, 'n')}, {"credentials", Format("liar{0}", index)}});
        linked += Send("POST", networks, body.Dump(), liar.bearer).status == 200;
    }
    EXPECT_EQ(linked, 0);
    Figure(Format("{0} invented sign-in networks of 1 MB: {1} linked", inventions, linked));

    // The levels after the liar's, won one after another by the thousand, past the end of the saga.
    const int onward = Rounds(100, 10'000);
    const int from = Count(Apply(liar), ItemType::Progress, "SagaLevel");
    Json::ItemList levels;
    for (int index = 0; index < onward; ++index) {
        levels.push_back(Operation("SagaLevel", Json::Object({{"level", from + index}, {"xpGained", 0}})));
    }
    const auto began = Clock::now();
    state = Apply(liar, std::move(levels));
    const double took = std::chrono::duration<double>(Clock::now() - began).count();
    const int reached = Count(state, ItemType::Progress, "SagaLevel");
    EXPECT_LE(reached, 46);
    Figure(
        Format("{0} levels won one after another from level {1}: level {2}, in {3:F2} s", onward, from, reached, took));
}

// Everyone's board stays quick however much the players keep.
TEST_F(AttackTest, TheLeaderboardStaysQuickWithManyFullRecords) {
    const int players = Rounds(10, 200);
    Player last;
    for (int index = 0; index < players; ++index) {
        last = LoggedIn();
        Apply(last, {Operation("SetUserValue", Json::Object({{"data", FullUserValues()}}))});
    }
    std::vector<double> seconds;
    for (int ask = 0; ask < 20; ++ask) {
        const auto began = Clock::now();
        EXPECT_EQ(Send("GET", "/game/players/top?global=true", {}, last.token).status, 200);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - began).count());
    }
    std::ranges::sort(seconds);
    EXPECT_LT(seconds[10], 0.1 * Slowness());
    Figure(Format("the global board among {0} players with 200 KB records: median {1:F3} s, slowest {2:F3} s", players,
                  seconds[10], seconds.back()));
}

// Everyone's board stays quick among as many players as an invention of accounts by the hundred thousand makes, all
// of them ahead of the one who asks.
TEST_F(AttackTest, TheLeaderboardStaysQuickAmongAGreatManyPlayers) {
    const Player player = LoggedIn();
    constexpr int Others = 100'000;
    InventPlayers(Others, [](Server::Database& database, const std::string& id, int index) {
        database.Run("INSERT INTO player_standings VALUES (?, ?, ?, ?, ?)",
                     {id, Format("T{0}", index), "Invented", 1, 46});
    });
    std::vector<double> seconds;
    const auto timed = [&](const std::string& path) {
        const double began = CpuSeconds();
        const Json board = Json::Parse(Send("GET", path, {}, player.token).body);
        seconds.push_back(CpuSeconds() - began);
        EXPECT_LT(board.At("playerPosition").AsInt(), board.At("totalCount").AsInt());
        return board;
    };
    for (int ask = 0; ask < 10; ++ask) {
        // All of them stand ahead on the global board, and none of them among those near the player.
        const Json global = timed("/game/players/top?global=true");
        EXPECT_EQ(global.At("players").Size(), 50u);
        EXPECT_GE(global.At("playerPosition").AsInt(), Others);
        EXPECT_LT(timed("/game/players/top").At("totalCount").AsInt(), Others);
    }
    // A board counts those ahead through an index, which grows with them, but by far less than reading each of them
    // as a record, as every board once did: that reading, measured here, is the machine's pace.
    const double reading = SecondsToReadStandingsOf(Others);
    const double median = Median(seconds);
    EXPECT_LT(median, reading / 2);
    Figure(
        Format("the boards among {0} players: median {1:F4} s of the processor, slowest {2:F4} s; reading their "
               "standings as records: {3:F4} s",
               Others + 1, median, std::ranges::max(seconds), reading));
}

// Sessions started among as many players as an invention of accounts by the hundred thousand makes, each with a
// session of their own and a network linked: a new player's start is as quick as ever.
TEST_F(AttackTest, SessionsStartQuicklyAmongAGreatManyPlayers) {
    const int others = Rounds(100'000, 200'000);
    constexpr int Few = 20;
    const auto invent = [&](int from, int count) {
        InventPlayers(count, from, [](Server::Database& database, const std::string& id, int index) {
            database.Run("INSERT INTO refresh_tokens VALUES (?, ?)", {Format("refresh{0}", index), id});
            database.Run("INSERT INTO access_tokens VALUES (?, ?, ?)",
                         {Format("access{0}", index), id, std::int64_t{1} << 50});
            database.Run("INSERT INTO networks VALUES (?, ?, ?)", {"GameCenter", Format("account{0}", index), id});
        });
    };
    std::vector<double> seconds;
    const auto start = [&] {
        seconds.clear();
        for (int time = 0; time < 11; ++time) {
            const double began = CpuSeconds();
            const std::unique_ptr<Skerry::Session> session = Register();
            seconds.push_back(CpuSeconds() - began);
            EXPECT_FALSE(session->GetAccessToken().Token.empty());
        }
        return Median(seconds);
    };
    invent(0, Few);
    const double amongFew = start();
    invent(Few, others - Few);
    const double amongMany = start();
    // Found through indexes, a player's tokens and networks take as long among any number; read through every
    // player's, they took ten times as long among these.
    constexpr double MostGrowth = 4;
    EXPECT_LT(amongMany, MostGrowth * amongFew);
    Figure(
        Format("a session started among {0} players: median {1:F4} s of the processor, most {2:F4} s; among {3}: "
               "median {4:F4} s",
               others, amongMany, std::ranges::max(seconds), Few, amongFew));
}

// What each player may keep a few dozen of, support requests and reports of other players and of chat lines, a few of
// each kept by as many players as an invention of accounts by the hundred thousand makes: one more of each, and the
// help centre's list, are as quick as ever.
TEST_F(AttackTest, WhatEachPlayerKeepsAFewOfStaysQuickAmongAGreatManyPlayers) {
    const int others = Rounds(100'000, 200'000);
    constexpr int Few = 20;
    const auto invent = [&](int from, int count) {
        std::int64_t last = 0;
        {
            Server::Database database(m_serverData.PathOf("server.sqlite"));
            last = database.First("SELECT COALESCE(MAX(rowid), 0) FROM players")->Int(0);
        }
        InventPlayers(count, from, [](Server::Database&, const std::string&, int) {});
        // Three of each, written for all of them at once.
        Server::Database database(m_serverData.PathOf("server.sqlite"));
        database.Transact([&] {
            database.Run(
                "INSERT INTO support_requests (player, subject, description, fields, created) "
                "SELECT id, 'Help', 'Stuck on a level', '{}', 0 FROM players, (VALUES (1), (2), (3)) WHERE "
                "players.rowid > ?",
                {last});
            database.Run(
                "INSERT INTO player_reports (player, report) SELECT id, '{}' FROM players, (VALUES (1), (2), (3)) "
                "WHERE players.rowid > ?",
                {last});
            database.Run(
                "INSERT INTO team_reports SELECT id, '{}' FROM players, (VALUES (1), (2), (3)) WHERE players.rowid > ?",
                {last});
        });
    };
    invent(0, Few);
    const Player player = LoggedIn();
    const std::string chatToken = Team(player, "acorn1/join").At("team").At("chatToken").AsString();
    const std::string support = "/cloud/support/1/apps/" + Parameters().ClientId + "/requests";
    const auto median = [](const std::function<void()>& ask) {
        std::vector<double> seconds;
        for (int time = 0; time < 5; ++time) {
            const double began = CpuSeconds();
            ask();
            seconds.push_back(CpuSeconds() - began);
        }
        std::ranges::sort(seconds);
        return seconds[2];
    };
    // A report of a player is an operation, and comes with the player's whole state.
    const std::pair<const char*, std::function<void()>> asks[] = {
        {"a support request",
         [&] { EXPECT_EQ(Send("POST", support, R"({"description": "Stuck"})", player.bearer).status, 200); }},
        {"the help centre's list", [&] { EXPECT_EQ(Send("GET", support, {}, player.bearer).status, 200); }},
        {"a report of a player",
         [&] {
             Apply(player, {Operation("ReportPlayer", Json::Object({{"reportedPlayerId", "ZFERN001"},
                                                                    {"reasons", Json::Array()},
                                                                    {"comments", ""}}))});
         }},
        {"a report of a chat line",
         [&] {
             const Json report =
                 Json::Object({{"type", "Message"}, {"topic", "Spam"}, {"chatToken", chatToken}, {"messageId", 1}});
             EXPECT_EQ(Send("POST", "/game/report", report.Dump(), player.token).status, 200);
         }},
    };
    const auto measure = [&] {
        std::vector<double> seconds;
        for (const auto& [what, ask] : asks) {
            seconds.push_back(median(ask));
        }
        return seconds;
    };
    const std::vector<double> amongFew = measure();
    invent(Few, others - Few);
    const std::vector<double> amongMany = measure();
    for (std::size_t index = 0; index < std::size(asks); ++index) {
        const char* const what = asks[index].first;
        // Read through every player's, they took some thirty times as long among these.
        constexpr double MostGrowth = 4;
        EXPECT_LT(amongMany[index], MostGrowth * amongFew[index]) << what;
        Figure(Format("{0} among {1} players who keep three: median {2:F4} s of the processor; among {3}: {4:F4} s",
                      what, others, amongMany[index], Few, amongFew[index]));
    }
}

// A kicked member's chat; lives asked, leaving and rejoining; the shared telemetry flooded.
TEST_F(AttackTest, ATeamAndTheSharedStoresHoldTheirLimits) {
    const Player leader = LoggedIn();
    const std::string teamId = FoundedTeam(leader, "Crows", "open");
    const Player kicked = LoggedIn();
    const std::string token = Team(kicked, teamId + "/join").At("team").At("chatToken").AsString();
    const auto [socket, heard] = OpenChat(teamId, token);
    AwaitSocket([&] { return heard->HasHeard("ChatUserList"); });
    const auto kickedAt = Clock::now();
    Team(leader, teamId + "/players/" + kicked.tag + "/kick");
    AwaitSocket([&] { return heard->closedWith != 0; });
    const double closedIn = std::chrono::duration<double>(Clock::now() - kickedAt).count();
    const std::size_t heardBefore = heard->messages.size();
    Team(leader, teamId + "/lives");
    RunFrames(10);
    EXPECT_EQ(heard->messages.size(), heardBefore);
    Figure(Format("a kicked member's chat closed in {0:F3} s, and heard {1} messages after", closedIn,
                  heard->messages.size() - heardBefore));

    const Player asker = LoggedIn();
    const int rounds = Rounds(10, 10);
    int granted = 0;
    for (int round = 0; round < rounds; ++round) {
        Team(asker, "acorn1/join");
        granted += Team(asker, "acorn1/lives").At("result") == "Success";
        Team(asker, "acorn1/leave");
    }
    for (int round = 0; round < 3 * rounds; ++round) {
        Team(asker, "acorn1/join");
        Team(asker, "acorn1/leave");
    }
    const std::string chatToken = Team(asker, "acorn1/join").At("team").At("chatToken").AsString();
    const auto [chat, history] = OpenChat("acorn1", chatToken, 30);
    AwaitSocket([&] { return history->HasHeard("ListMessages"); });
    const auto listed =
        std::ranges::find_if(history->messages, [](const Json& message) { return message["type"] == "ListMessages"; });
    const auto lines = std::ranges::count_if(listed->At("messages").Items(),
                                             [&](const Json& line) { return line["tag"] == asker.tag; });
    const Json inbox = Json::Parse(Send("GET", "/game/inbox", {}, asker.token).body).At("inboxMessages");
    EXPECT_EQ(granted, 1);
    EXPECT_LE(inbox.Size(), 10u);
    EXPECT_LE(lines, 20);
    Figure(
        Format("{0} requests for lives, each after a leave and a rejoin, then {1} more rejoins: {2} granted, {3} "
               "lives in the inbox, {4} of the newest 30 chat lines the asker's",
               rounds, 3 * rounds, granted, inbox.Size(), lines));

    const std::string app = "/apps/" + Parameters().ClientId;
    Send("POST", "/cloud/analytics/1" + app + "/events", R"({"events": [{"name": "quiet_one", "parameters": {}}]})",
         leader.bearer);
    Send("POST", "/cloud/gamelogs/1" + app + "/player/logs", R"({"lines": "quiet log"})", leader.bearer);
    const int floods = Rounds(2, 20);
    Json events = Json::Array();
    for (int index = 0; index < 1000; ++index) {
        events.Add(Json::Object({{"name", "flood"}, {"parameters", Json::Object()}}));
    }
    const std::string flood = Json::Object({{"events", events}}).Dump();
    for (int index = 0; index < floods; ++index) {
        Send("POST", "/cloud/analytics/1" + app + "/events", flood, asker.bearer);
        Send("POST", "/cloud/gamelogs/1" + app + "/player/logs", R"({"lines": "flood"})", asker.bearer);
    }
    const bool kept = Control("events quiet_one").find("quiet_one") != std::string::npos &&
                      Control("game-logs").find("quiet log") != std::string::npos;
    EXPECT_TRUE(kept);
    Figure(Format("{0} analytics events and {1} game logs from one player: the others' {2}", floods * 1000, floods,
                  kept ? "kept" : "lost"));

    // Events and logs each as large as a request may hold.
    const int large = Rounds(4, 40);
    const std::string bulk(7 << 20, 'x');
    for (int index = 0; index < large; ++index) {
        const Json event = Json::Object({{"name", "bulky"}, {"parameters", Json::Object({{"bulk", bulk}})}});
        Send("POST", "/cloud/analytics/1" + app + "/events", Json::Object({{"events", Json::Array({event})}}).Dump(),
             asker.bearer);
        Send("POST", "/cloud/gamelogs/1" + app + "/player/logs", Json::Object({{"lines", bulk}}).Dump(), asker.bearer);
    }
    const std::size_t keptBytes = Control("events bulky").size() + Control("game-logs").size();
    EXPECT_LT(keptBytes, 32u << 20);
    Figure(
        Format("{0} analytics events and {0} game logs of 7 MB from one player: {1} MB kept", large, keptBytes >> 20));
}

// Challenge levels by the thousand, each bringing experience and every few a sun chest, to a record as full of bundles
// and user values as it may be; and a request that is all operations. Each costs what its operations do, and another
// player is answered meanwhile.
TEST_F(AttackTest, LongBatchesLeaveTheOtherPlayersAnswered) {
    LetLevelsBeWonAtAnyPace();
    const Player other = LoggedIn();
    const Player liar = LoggedIn();
    Control("level 46");
    const std::string challenge = Apply(liar, {Operation("SetUserValue", Json::Object({{"data", FullUserValues()}}))})
                                      .EndGameEvents.at(1)
                                      ->EventId;

    const auto sendBeside = [&](const Json& body, const std::string& path = "/game/operation/apply") {
        const auto sent = SendLater("POST", path, body.Dump(), path.starts_with("/game") ? liar.token : liar.bearer);
        const auto meanwhile = SendLater("POST", "/game/operation/apply", R"({"operations": []})", other.token);
        Await([&] { return sent->response && meanwhile->response; });
        EXPECT_EQ(meanwhile->response->status, 200);
        EXPECT_LT(meanwhile->seconds, 1.0 * Slowness());
        return std::pair(sent, meanwhile->seconds);
    };
    const int batches = Rounds(3, 30);
    double slowest = 0;
    double slowestBeside = 0;
    PlayerStateResponse state;
    std::size_t stateBytes = 0;
    for (int batch = 0; batch < batches; ++batch) {
        Json::ItemList played;
        for (int index = 0; index < 1000; ++index) {
            played.push_back(Operation("EndGameLevel", ChallengeWin(challenge, batch * 1000 + index, 140)));
        }
        const auto [sent, beside] = sendBeside(Json::Object({{"operations", Json::Array(std::move(played))}}));
        ASSERT_EQ(sent->response->status, 200);
        state = FromJsonText<PlayerStateResponse>(sent->response->body);
        EXPECT_FALSE(state.Error);
        stateBytes = sent->response->body.size();
        slowest = std::max(slowest, sent->seconds);
        slowestBeside = std::max(slowestBeside, beside);
    }
    EXPECT_EQ(state.EndGameEvents.at(1)->Progress.Score, batches * 1000);
    Figure(
        Format("{0} requests of 1000 challenge levels, to {1} bundles and a {2} KB state: the slowest answered in "
               "{3:F3} s, another player beside it in {4:F3} s",
               batches, state.Inventory->Bundles.size(), stateBytes / 1024, slowest, slowestBeside));

    Json::ItemList unknown;
    std::size_t bytes = 0;
    while (bytes < (8u << 20) - 1000) {
        unknown.push_back(Operation("Teleport", Json::Object()));
        bytes += unknown.back().Dump().size() + 1;
    }
    const std::size_t count = unknown.size();
    const auto [sent, beside] = sendBeside(Json::Object({{"operations", Json::Array(std::move(unknown))}}));
    EXPECT_EQ(sent->response->status, 413);
    Figure(Format("a request of {0} operations: status {1} in {2:F3} s, another player beside it in {3:F3} s", count,
                  sent->response->status, sent->seconds, beside));

    // User values by the hundred thousand in one operation, far past the most that a player keeps, each looked for
    // among those set before it: so many that even a quiet machine takes seconds over them all.
    constexpr int Keys = 100'000;
    Json::MemberList values;
    for (int key = 0; key < Keys; ++key) {
        values.emplace_back(Format("k{0}", key), "");
    }
    const Json data = Json::Object(std::move(values));
    const auto [set, besideSet] = sendBeside(
        Json::Object({{"operations", Json::Array({Operation("SetUserValue", Json::Object({{"data", data}}))})}}));
    EXPECT_TRUE(FromJsonText<PlayerStateResponse>(set->response->body).Error);
    Figure(Format("an operation of {0} user values: answered in {1:F3} s, another player beside it in {2:F3} s", Keys,
                  set->seconds, besideSet));

    // Analytics events as small as may be, as many as a request may hold.
    Json events = Json::Array();
    for (std::size_t size = 0; size < (8u << 20) - 1000; size += 14) {
        events.Add(Json::Object({{"name", "a"}}));
    }
    const auto [told, besideTold] =
        sendBeside(Json::Object({{"events", events}}), "/cloud/analytics/1/apps/" + Parameters().ClientId + "/events");
    EXPECT_EQ(told->response->status, 413);
    Figure(Format("a request of {0} analytics events: status {1} in {2:F3} s, another player beside it in {3:F3} s",
                  events.Size(), told->response->status, told->seconds, besideTold));
}

// Ads of rewarded placements of the liar's own naming, each served and never watched, by the thousand.
TEST_F(AttackTest, AdsServedAndNeverWatchedAreNotKeptWithoutBound) {
    const Player liar = LoggedIn();
    const std::string placements = "/cloud/ads/1/apps/" + Parameters().ClientId + "/placements/";
    const int served = Rounds(200, 5000);
    const std::string name = "RewardVideo." + std::string(4000, 'x');
    for (int index = 0; index < served; ++index) {
        EXPECT_EQ(Send("GET", placements + name + std::to_string(index), {}, liar.bearer).status, 200);
    }
    Server::Database database(m_serverData.PathOf("server.sqlite"));
    const std::int64_t kept = database.First("SELECT COUNT(*) FROM ad_views")->Int(0);
    EXPECT_LE(kept, 20);
    Figure(Format("{0} ads of rewarded placements of 4 KB names served to one player, none watched: {1} kept", served,
                  kept));

    // The game's own placements are served and rewarded as before.
    for (const char* placement : {"RewardVideo.WinChest", "RewardVideo.LoseChest"}) {
        const std::string ad =
            Json::Parse(Send("GET", placements + placement, {}, liar.bearer).body).At("ad").AsString();
        EXPECT_EQ(
            Send("POST", placements + placement + "/views", Json::Object({{"ad", ad}}).Dump(), liar.bearer).status,
            200);
    }
}

// The same rewards claimed by many requests of one player at once: each is paid once.
TEST_F(AttackTest, ARewardClaimedByManyRequestsAtOnceIsPaidOnce) {
    const Player liar = LoggedIn();
    const std::string claim =
        "/cloud/playercomm/1/apps/" + Parameters().ClientId + "/players/" + liar.session->GetAccountId() + "/claim";
    const int atOnce = Rounds(20, 200);
    std::vector<std::shared_ptr<Pending>> claims;
    std::vector<std::shared_ptr<Pending>> operations;
    for (int index = 0; index < atOnce; ++index) {
        claims.push_back(SendLater("POST", claim, R"({"messageId": "welcome_gift"})", liar.bearer));
        const Json like = Operation("OneTimeReward", Json::Object({{"rewardType", "FacebookLike"}}));
        operations.push_back(SendLater("POST", "/game/operation/apply",
                                       Json::Object({{"operations", Json::Array({like})}}).Dump(), liar.token));
    }
    Await([&] {
        return std::ranges::all_of(claims, [](const auto& each) { return each->response.has_value(); }) &&
               std::ranges::all_of(operations, [](const auto& each) { return each->response.has_value(); });
    });
    const auto claimed = std::ranges::count_if(claims, [](const auto& each) { return each->response->status == 200; });
    const PlayerStateResponse state = Apply(liar);
    const auto bundles = [&](BundleSourceType source) {
        return std::ranges::count(state.Inventory->Bundles, source, &InventoryItemBundle::Source);
    };
    const auto liked =
        std::ranges::count(state.Inventory->Bundles, "onetimereward-FacebookLike", &InventoryItemBundle::Id);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(bundles(BundleSourceType::PlayerCommReward), 1);
    EXPECT_EQ(liked, 1);
    Figure(
        Format("a gift claimed and a one-time reward asked for by {0} requests at once each: {1} claims accepted, "
               "{2} gifts and {3} rewards paid",
               atOnce, claimed, bundles(BundleSourceType::PlayerCommReward), liked));
}

// One player on two devices, each numbering its operations on from the last id that the server told it, each sending
// what it queued between the other's sends, and each asking again for an answer that it lost; beside them a device of
// an older game, which names no device. Every operation is applied once: each spends coins, a different number on each
// device, so that the coins spent tell how many of each device's were.
TEST_F(AttackTest, TwoDevicesOfOnePlayerLoseNoOperationAndApplyNoneTwice) {
    const Player first = LoggedIn();
    const Player second = OnAnotherDevice(first);
    constexpr int Coins = 100'000;
    Control(Format("inventory Currency HardCoin {0}", Coins));

    struct Device {
        const Player* player;
        std::string name;
        int price;
        int next = 1;
        int sent = 0;
    };
    std::vector<Device> devices = {{&first, "a1b2c3d4e5f60718293a4b5c6d7e8f90", 1},
                                   {&second, "0f9e8d7c6b5a49382716f5e4d3c2b1a0", 100},
                                   {&first, "", 10}};
    // Sends that many operations of the device, twice, as after a lost answer, and takes up the id answered.
    const auto send = [&](Device& device, int count) {
        Json::ItemList operations;
        for (int index = 0; index < count; ++index) {
            operations.push_back(Json::Object({{"id", device.next + index},
                                               {"type", "InventoryWithdraw"},
                                               {"itemType", "Currency"},
                                               {"itemId", "HardCoin"},
                                               {"amount", device.price}}));
            // The game names the device on each operation as well; the second device leaves it to the request.
            if (&device == &devices[0]) operations.back().Set("device", device.name);
        }
        Json body = Json::Object({{"seed", 1}, {"operations", Json::Array(std::move(operations))}});
        if (!device.name.empty()) body.Set("device", device.name);
        HttpResponse response;
        for (int time = 0; time < 2; ++time) {
            response = Send("POST", "/game/operation/apply", body.Dump(), device.player->token);
            EXPECT_EQ(response.status, 200) << response.body.substr(0, 200);
        }
        const PlayerStateResponse state = FromJsonText<PlayerStateResponse>(response.body);
        EXPECT_EQ(state.Operation, device.next + count - 1) << device.name;
        device.next = std::max(device.next + count, state.Operation + 1);
        device.sent += count;
        return state;
    };
    for (Device& device : devices) {
        send(device, 0);
    }
    // In each round the first device sends first; the rounds of the issue's tester, and one with the older game.
    for (const auto& [ofFirst, ofSecond, ofOlder] : {std::tuple{3, 3, 1}, {3, 3, 1}, {3, 5, 1}}) {
        send(devices[0], ofFirst);
        send(devices[1], ofSecond);
        send(devices[2], ofOlder);
    }
    const int spent = Coins - Count(Apply(first), ItemType::Currency, "HardCoin");
    // Fewer than ten of each of the cheaper devices.
    const std::vector<int> applied = {spent % 10, spent / 100, spent / 10 % 10};
    for (std::size_t index = 0; index < devices.size(); ++index) {
        EXPECT_EQ(applied[index], devices[index].sent) << index;
    }
    Figure(
        Format("one player's operations sent twice each from two devices and from one of an older game: {0} of {1}, "
               "{2} of {3} and {4} of {5} applied, once each",
               applied[0], devices[0].sent, applied[1], devices[1].sent, applied[2], devices[2].sent));
}

// A purchase credited, and then told of again after a thousand newer ones, past which the store forgets the oldest;
// once on a database of before the credits were kept apart, and once on one of since.
TEST_F(AttackTest, APurchaseIsCreditedOnceHoweverManyComeAfterIt) {
    const Player buyer = LoggedIn();
    const std::string purchases = "/cloud/billing/1/apps/" + Parameters().ClientId + "/purchases";
    constexpr int Newer = 1000;
    const auto buy = [&](const std::string& transaction, const char* product = "coins_small") {
        const Json body = Json::Object({{"transactionId", transaction}, {"productId", product}});
        EXPECT_EQ(Send("POST", purchases, body.Dump(), buyer.bearer).status, 200);
    };
    // The coins of the purchases credited so far, which the wallet's sync makes bundles of.
    const auto coinsCredited = [&] {
        const HttpResponse response =
            Send("POST", "/game/operation/wallet", R"({"seed": 1, "operations": []})", buyer.token);
        EXPECT_EQ(response.status, 200);
        const PlayerStateResponse state = FromJsonText<PlayerStateResponse>(response.body);
        int coins = 0;
        for (const InventoryItemBundle& bundle : state.Inventory->Bundles) {
            for (const InventoryItemStacked& item : bundle.Items) {
                if (bundle.Source == BundleSourceType::IAP && item.itemID == "HardCoin") coins += item.count;
            }
        }
        return coins;
    };
    std::vector<int> paidAgain;
    for (const bool older : {true, false}) {
        const std::string first = Format("first-{0}", older);
        buy(first);
        coinsCredited();
        if (older) {
            Server::Database(m_serverData.PathOf("server.sqlite")).Run("DROP TABLE IF EXISTS credited_transactions");
            RestartServer();
        }
        // Of a product no longer sold, which the store keeps and credits nothing for.
        for (int index = 0; index < Newer; ++index) {
            buy(Format("newer-{0}-{1}", older, index), "no_such_product");
        }
        const int before = coinsCredited();
        buy(first);
        paidAgain.push_back(coinsCredited() - before);
        EXPECT_EQ(paidAgain.back(), 0) << older;
    }
    Figure(
        Format("a purchase told of again after {0} newer ones: {1} coins paid again on a database of before the "
               "credits were kept apart, {2} on one of since",
               Newer, paidAgain[0], paidAgain[1]));
}

// Purchases of one account by the thousand, which once left every transaction credited in the store's file: 6,000 left
// 6,000 rows, some 593 MB an hour from one connection. The store keeps as many as it keeps purchases, and a transaction
// told of again once it has been forgotten is still paid no second time, of the game's ids and an older game's alike,
// while a new purchase is paid as before.
TEST_F(AttackTest, ThousandsOfPurchasesKeepABoundedRecordAndPayNoneTwice) {
    const Player buyer = LoggedIn();
    const std::string purchases = "/cloud/billing/1/apps/" + Parameters().ClientId + "/purchases";
    const auto buy = [&](const std::string& transaction) {
        const Json body = Json::Object({{"transactionId", transaction}, {"productId", "coins_small"}});
        const HttpResponse response = Send("POST", purchases, body.Dump(), buyer.bearer);
        EXPECT_EQ(response.status, 200);
        return Json::Parse(response.body)["status"].StringOr("");
    };
    // The coins of the purchases credited so far: those of the bundles that the wallet's sync makes of them, and of the
    // oldest bundles, which it opens past a thousand.
    const auto coinsCredited = [&] {
        const HttpResponse response =
            Send("POST", "/game/operation/wallet", R"({"seed": 1, "operations": []})", buyer.token);
        EXPECT_EQ(response.status, 200);
        const PlayerStateResponse state = FromJsonText<PlayerStateResponse>(response.body);
        int coins = Count(state, ItemType::Currency, "HardCoin");
        for (const InventoryItemBundle& bundle : state.Inventory->Bundles) {
            for (const InventoryItemStacked& item : bundle.Items) {
                if (bundle.Source == BundleSourceType::IAP && item.itemID == "HardCoin") coins += item.count;
            }
        }
        return coins;
    };
    const std::string ofAnOlderGame = "older-game-purchase";
    EXPECT_EQ(buy(ofAnOlderGame), "Succeeded");
    constexpr std::int64_t Began = 1'790'000'000'000;
    const int count = Rounds(2500, 6000);
    std::vector<std::string> transactions;
    for (int index = 0; index < count; ++index) {
        transactions.push_back(Skerry::TransactionIds::Make(Began + index, Format("{0:x24}", index)));
        ASSERT_EQ(buy(transactions.back()), "Succeeded") << index;
        if (index % 500 == 0) coinsCredited();
    }
    const int credited = coinsCredited();
    std::string told;
    for (const std::string& again : {ofAnOlderGame, transactions[0], transactions[count / 2], transactions.back()}) {
        const std::string status = buy(again);
        EXPECT_NE(status, "") << again;
        told += (told.empty() ? "" : ", ") + status;
    }
    const int paidAgain = coinsCredited() - credited;
    EXPECT_EQ(paidAgain, 0);
    const int before = coinsCredited();
    EXPECT_EQ(buy(Skerry::TransactionIds::Make(Began + count, Format("{0:x24}", count))), "Succeeded");
    const int paidNew = coinsCredited() - before;
    EXPECT_GT(paidNew, 0);

    m_server.reset();
    const Server::Row kept =
        *Server::Database(m_serverData.PathOf("server.sqlite"))
             .First("SELECT (SELECT count(*) FROM credited_transactions), (SELECT count(*) FROM purchases)");
    EXPECT_LE(kept.Int(0), 1000);
    EXPECT_LE(kept.Int(1), 1000);
    RestartServer();
    Figure(
        Format("{0} purchases of one account: {1} credited transactions and {2} purchases kept; told of again, the "
               "older game's, the first, the middle and the last were answered {3} and paid {4} coins again; a new "
               "one after them {5}",
               count + 1, kept.Int(0), kept.Int(1), told, paidAgain, paidNew));
}

// Two members who hand the lead to each other over and over, or let each other in again and again, each time a line
// in the team's chat.
TEST_F(AttackTest, TheLeadHandedOnAndAMemberLetInAgainFillNoChat) {
    const Player first = LoggedIn();
    const std::string teamId = FoundedTeam(first, "Larks", "request");
    const Player second = LoggedIn();
    Server::Database database(m_serverData.PathOf("server.sqlite"));
    const auto lines = [&](const char* status) {
        return database
            .First("SELECT COUNT(*) FROM team_chat WHERE team = ? AND json_extract(message, '$.status') = ?",
                   {teamId, status})
            ->Int(0);
    };

    const int rounds = Rounds(50, 500);
    int letIn = 0;
    for (int round = 0; round < rounds; ++round) {
        Team(second, teamId + "/join");
        letIn += Team(first, teamId + "/players/" + second.tag + "/accept").At("result") == "Success";
        if (round + 1 < rounds) Team(second, teamId + "/leave");
    }
    EXPECT_EQ(letIn, rounds);
    EXPECT_LE(lines("JoinTeam"), 20);
    Figure(Format("a member let in {0} times within a minute: {1} lines in the chat", letIn, lines("JoinTeam")));

    int handed = 0;
    for (int round = 0; round < rounds; ++round) {
        handed += Team(first, teamId + "/players/" + second.tag + "/promote").At("result") == "Success";
        handed += Team(second, teamId + "/players/" + first.tag + "/promote").At("result") == "Success";
    }
    EXPECT_EQ(handed, 2 * rounds);
    EXPECT_LE(lines("Promote"), 40);
    Figure(Format("the lead handed on {0} times between two members within a minute: {1} lines in the chat", handed,
                  lines("Promote")));
}

// A member who opens a chat socket and closes it again, over and over, each time heard coming online and going off by
// every socket of the team; and a member's second device, whose socket closing told the team that they had gone.
TEST_F(AttackTest, AMemberComingAndGoingFillsNoOnesChat) {
    const Player leader = LoggedIn();
    const std::string teamId = FoundedTeam(leader, "Crows", "open");
    const Player member = LoggedIn();
    const std::string token = Team(member, teamId + "/join").At("team").At("chatToken").AsString();
    const std::string leaderToken =
        Json::Parse(Send("GET", "/game/teams/my", {}, leader.token).body).At("team").At("chatToken").AsString();
    const auto [watching, heard] = OpenChat(teamId, leaderToken);
    AwaitSocket([&] { return heard->HasHeard("ChatUserList"); });
    const auto presence = [&](const char* status) {
        return std::ranges::count_if(heard->messages, [&](const Json& message) {
            return message["type"] == "ChatStatusMessage" && message["status"] == status &&
                   message["tag"] == member.tag;
        });
    };
    const auto opened = [&] {
        auto chat = OpenChat(teamId, token);
        AwaitSocket([&] { return chat.second->HasHeard("ChatUserList"); });
        return chat;
    };
    const auto closed = [&](const std::pair<std::shared_ptr<WebSocket>, std::shared_ptr<Heard>>& chat) {
        chat.first->Close();
        AwaitSocket([&] { return chat.second->closedWith != 0; });
        // The server hears of the close after the client has; a ping after it is answered after it too.
        Send("GET", "/ping");
        RunFrames(5);
    };

    const auto phone = opened();
    const auto tablet = opened();
    closed(tablet);
    EXPECT_EQ(presence("Join"), 1);
    EXPECT_EQ(presence("Leave"), 0);
    closed(phone);
    EXPECT_EQ(presence("Leave"), 1);

    const int cycles = Rounds(100, 1000);
    const auto began = Clock::now();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        closed(opened());
    }
    AwaitSocket([&] { return presence("Join") == presence("Leave"); });
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    // Twenty comings and their goings in each minute begun; the first coming above was one of them.
    const auto minutes = static_cast<long>(seconds / 60) + 1;
    EXPECT_LE(presence("Join") + presence("Leave"), 40 * minutes);
    Figure(
        Format("a member's socket opened and closed {0} times in {1:F1} s: the team heard {2} of their comings and "
               "goings",
               cycles, seconds, presence("Join") + presence("Leave")));
}

// A player who asked to join a team and was banned before the leader answered: the leader lets them in.
TEST_F(AttackTest, ABannedPlayerIsNotLetIntoATeam) {
    const Player leader = LoggedIn();
    const std::string teamId = FoundedTeam(leader, "Crows", "request");
    const Player asker = LoggedIn();
    EXPECT_EQ(Team(asker, teamId + "/join").At("result"), "JoinRequestPending");
    Control("ban 60");
    Json answer = Team(leader, teamId + "/players/" + asker.tag + "/accept");
    EXPECT_EQ(answer.At("result"), "Failed");
    EXPECT_EQ(answer.At("team").At("members").Size(), 1u);
    Figure(Format("a banned player's request accepted by the leader: {0}, the team of {1}",
                  answer.At("result").AsString(), answer.At("team").At("members").Size()));

    // Once the ban is over, the request still stands.
    Control("advance 61");
    answer = Team(leader, teamId + "/players/" + asker.tag + "/accept");
    EXPECT_EQ(answer.At("result"), "Success");
    EXPECT_EQ(answer.At("team").At("members").Size(), 2u);
}

// A player's first device, and then as many sign-ins elsewhere through the network that it linked as the player keeps
// sessions: the first device's session has ended, and is answered so, where it was answered as of a deleted player,
// whose copy the game clears. So is a session that a server on an empty database never knew. Only a player's deletion
// is answered as such, on each of their devices, those pushed out before it too, however long before: after 120
// sign-ins, the first device's session was once answered as ended, and the server kept 100 of the deleted player's
// sessions under their id.
TEST_F(AttackTest, ASessionPushedOutByNewerOnesIsOfAPlayerStillThere) {
    constexpr const char* RefreshTokenKey = "Skerry.RefreshToken";
    const auto restored =
        [this](const std::string& refreshToken) -> std::variant<std::string, Skerry::Session::ErrorCode> {
        DesktopDevice::Current().SetSecret(RefreshTokenKey, refreshToken);
        Skerry::Session session(Parameters());
        std::optional<Skerry::Session::ErrorCode> failure;
        session.Restore([] {}, {&session, [&](Skerry::Session::ErrorCode code) { failure = code; }});
        Await([&] { return failure || session.IsInitialized(); });
        if (failure) return *failure;
        return session.GetAccountId();
    };
    const auto told = [](const std::variant<std::string, Skerry::Session::ErrorCode>& outcome) {
        return outcome.index() == 0 ? "the player " + std::get<0>(outcome)
                                    : std::string(EnumName(std::get<1>(outcome)));
    };
    const Skerry::NetworkCredentials network = Skerry::GoogleNetworkCredentialsBuilder::Create("app", "first-device");
    const std::unique_ptr<Skerry::Session> first = Register();
    const std::string playerId = first->GetAccountId();
    // The session of each sign-in, the first device's as the first.
    std::vector<std::string> tokens = {DesktopDevice::Current().GetSecret(RefreshTokenKey)};
    bool linked = false;
    first->GetCurrentPlayer()->AddNetwork(network, false, {first.get(), [&] { linked = true; }},
                                          {first.get(), [](Skerry::Player::ErrorCode) {}});
    Await([&] { return linked; });

    constexpr int SignIns = 120;
    for (int signIn = 0; signIn < SignIns; ++signIn) {
        Skerry::Session elsewhere(Parameters());
        elsewhere.Login(network, [] {}, {&elsewhere, [](Skerry::Session::ErrorCode) {}});
        Await([&] { return elsewhere.IsInitialized(); });
        ASSERT_EQ(elsewhere.GetAccountId(), playerId);
        tokens.push_back(DesktopDevice::Current().GetSecret(RefreshTokenKey));
    }
    const auto pushedOut = restored(tokens.front());
    EXPECT_EQ(pushedOut, decltype(pushedOut)(Skerry::Session::ErrorCode::ErrorSessionEnded));
    EXPECT_EQ(restored(tokens.back()), decltype(pushedOut)(playerId));
    Figure(Format("the first device's session after {0} sign-ins elsewhere: {1}", SignIns, told(pushedOut)));

    Control("delete-player");
    std::string figures;
    for (const int signIn : {0, 50, 110, SignIns}) {
        const auto deleted = restored(tokens[signIn]);
        EXPECT_EQ(deleted, decltype(pushedOut)(Skerry::Session::ErrorCode::ErrorPlayerDeleted)) << signIn;
        figures +=
            Format("{0}{1} {2}", figures.empty() ? "" : ", ",
                   signIn == 0 ? std::string("the first device's") : Format("sign-in {0}'s", signIn), told(deleted));
    }
    // Nothing of the player stays but the mark of their deletion.
    m_server.reset();
    const Server::Row left =
        *Server::Database(m_serverData.PathOf("server.sqlite"))
             .First(
                 "SELECT (SELECT count(*) FROM ended_sessions WHERE player = ?1) + (SELECT count(*) "
                 "FROM refresh_tokens WHERE player = ?1) + (SELECT count(*) FROM access_tokens WHERE "
                 "player = ?1) + (SELECT count(*) FROM networks WHERE player = ?1)",
                 {playerId});
    EXPECT_EQ(left.Int(0), 0);
    RestartServer();
    Figure(Format("the player deleted after {0} sign-ins: {1}; rows of their sessions left: {2}", SignIns, figures,
                  left.Int(0)));

    // The server started again on an empty database file, which holds no player, and knows no one's session.
    const std::string known = Register()->GetAccountId();
    const std::string knownToken = DesktopDevice::Current().GetSecret(RefreshTokenKey);
    m_server.reset();
    for (const char* file : {"server.sqlite", "server.sqlite-wal", "server.sqlite-shm"}) {
        std::filesystem::remove(m_serverData.PathOf(file));
    }
    Files::Write(m_serverData.PathOf("server.sqlite"), "");
    RestartServer();
    EXPECT_TRUE(m_server->HoldsNoPlayer());
    const auto unknown = restored(knownToken);
    EXPECT_EQ(unknown, decltype(pushedOut)(Skerry::Session::ErrorCode::ErrorSessionEnded));
    Figure(Format("a session of a database that was replaced by an empty one: {0}", told(unknown)));
}

// A second server started on the folder of a running one ends at once, having written nothing into it, where the two
// had split the chat and every budget between them: 38 new accounts from one address in a minute, against 20.
TEST_F(AttackTest, ASecondServerOnTheFolderOfARunningOneEnds) {
    m_serverLimits = Server::ServerLimits();
    RestartServer();
    const auto files = [this] {
        std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> found;
        for (const auto& file : std::filesystem::directory_iterator(m_serverData.Path())) {
            found[file.path().filename()] = {file.file_size(), file.last_write_time()};
        }
        return found;
    };
    const auto before = files();

    std::optional<Server::LocalServer> second;
    std::string refusal;
    try {
        second.emplace(Server::ServerOptions{
            .dataFolder = m_serverData.Path(), .servedFolder = ServedFolder(), .limits = m_serverLimits});
    } catch (const Server::FolderInUse& error) {
        refusal = error.what();
    }
    EXPECT_NE(refusal.find(m_serverData.Path()), std::string::npos) << refusal;
    EXPECT_EQ(files(), before);

    // Accounts from one address, asked of each server that serves, in turn.
    const std::string environment = Crypto::ToBase64("{}");
    const std::string signedBody =
        Json::Object({{"env", environment},
                      {"signature", Skerry::Signatures::OfEnvironment(BuildSettings::ClientSecret(), environment)}})
            .Dump();
    const std::string path = "/cloud/session/1/apps/" + Parameters().ClientId + "/sessions/register";
    std::vector<std::string> servers = {m_server->Url()};
    if (second) servers.push_back(second->Url());
    int made = 0;
    constexpr int Tries = 40;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const std::string& url = servers[static_cast<std::size_t>(attempt) % servers.size()];
        const auto transfer = Http::Send(HttpRequest::WithJson("POST", url + path, signedBody), Owner::Run());
        Await([&] { return transfer->IsDone(); });
        made += transfer->Response().status == 200;
    }
    EXPECT_EQ(made, m_serverLimits.accountsPerAddressAMinute);
    Figure(
        Format("a second server on the folder of a running one: {0}; {1} of {2} new accounts made from one address "
               "in a minute",
               second ? "it served" : "it ended", made, Tries));
}

// Players by the hundred, each with a record as full as it may be, asking to join one team: its members, and everyone
// who looks for a team, are answered as quickly as ever.
TEST_F(AttackTest, ManyAskingToJoinATeamHoldUpNoOne) {
    const Player leader = LoggedIn();
    const std::string teamId = FoundedTeam(leader, "Owls", "request");
    const Player seeker = LoggedIn();
    const int askers = Rounds(40, 300);
    for (int index = 0; index < askers; ++index) {
        const Player asker = LoggedIn();
        Apply(asker, {Operation("SetUserValue", Json::Object({{"data", FullUserValues()}}))});
        EXPECT_EQ(Team(asker, teamId + "/join").At("result"), "JoinRequestPending");
    }

    std::vector<double> seconds;
    for (int ask = 0; ask < 10; ++ask) {
        auto began = Clock::now();
        const PlayerStateResponse state = Apply(leader);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - began).count());
        ASSERT_TRUE(state.Team);
        EXPECT_EQ(std::ssize(state.Team->teamRequests), std::min(askers, Server::TeamDirectory::MostJoinRequests));
        began = Clock::now();
        const Json listed = Json::Parse(Send("GET", "/game/teams/recommend", {}, seeker.token).body).At("teams");
        seconds.push_back(std::chrono::duration<double>(Clock::now() - began).count());
        EXPECT_TRUE(std::ranges::any_of(listed.Items(), [&](const Json& team) { return team["teamId"] == teamId; }));
    }
    std::ranges::sort(seconds);
    EXPECT_LT(seconds[10], 0.1 * Slowness());
    Figure(
        Format("{0} players with 200 KB records asking to join one team: the leader's state and the teams "
               "recommended to another, median {1:F3} s, slowest {2:F3} s",
               askers, seconds[10], seconds.back()));
}

// Teams full of players whose records are as full as they may be: their members, and everyone who looks for a team, are
// answered as quickly as ever.
TEST_F(AttackTest, TeamsOfFullRecordsHoldUpNoOne) {
    const Player seeker = LoggedIn();
    const int teams = Rounds(5, 10);
    // As many as leaves a team among those recommended.
    constexpr int Members = Server::TeamDirectory::MaxMembers - 1;
    std::vector<Player> players;
    for (int team = 0; team < teams; ++team) {
        players.push_back(LoggedIn());
        const std::string teamId = FoundedTeam(players.back(), Format("Owls {0}", team), "open");
        for (int index = 1; index < Members; ++index) {
            EXPECT_EQ(Team(players.emplace_back(LoggedIn()), teamId + "/join").At("result"), "Success");
        }
    }
    const Player& member = players.back();

    std::vector<double> seconds;
    const auto timed = [&seconds](const auto& ask) {
        const double began = CpuSeconds();
        ask();
        seconds.push_back(CpuSeconds() - began);
    };
    const auto ask = [&] {
        seconds.clear();
        for (int time = 0; time < 5; ++time) {
            timed([&] { EXPECT_EQ(std::ssize(Apply(member).Team->members), Members); });
            timed([&] { Send("GET", "/game/teams/recommend", {}, seeker.token); });
            timed([&] {
                const Json found = Json::Parse(Send("GET", "/game/teams/search?keyword=owls", {}, seeker.token).body);
                EXPECT_EQ(std::ssize(found.At("teams").Items()), teams);
                for (const Json& team : found.At("teams").Items()) {
                    for (const Json& each : team.At("members").Items()) {
                        EXPECT_EQ(each.At("sagaLevel").AsInt(), 3);
                    }
                }
            });
        }
        return Median(seconds);
    };
    const double amongSmall = ask();
    for (const Player& player : players) {
        Apply(player, {Operation("SetUserValue", Json::Object({{"data", FullUserValues()}}))});
    }
    const double amongFull = ask();
    // A team's members are shown from the standings, whatever their records hold, and the member asking has only its
    // own record in its state; reading each member's record, the answers took eight times as long.
    constexpr double MostGrowth = 4;
    EXPECT_LT(amongFull, MostGrowth * amongSmall);
    Figure(
        Format("{0} teams of {1} players with 200 KB records: a member's state, the teams recommended to another and "
               "a search, median {2:F4} s of the processor, most {3:F4} s; before their records were filled: "
               "{4:F4} s",
               teams, Members, amongFull, std::ranges::max(seconds), amongSmall));
}

// A team as full as may be on a server of a great many players in teams, as an invention of accounts by the hundred
// thousand makes one: its members, and everyone who looks for a team, are answered as quickly as ever.
TEST_F(AttackTest, ManyPlayersInTeamsHoldUpNoOne) {
    const Player leader = LoggedIn();
    const std::string teamId = FoundedTeam(leader, "Owls", "open");
    Player member;
    for (int index = 1; index < Server::TeamDirectory::MaxMembers; ++index) {
        member = LoggedIn();
        Team(member, teamId + "/join");
    }
    std::vector<double> seconds;
    const auto ask = [&] {
        seconds.clear();
        for (int time = 0; time < 5; ++time) {
            double began = CpuSeconds();
            EXPECT_EQ(std::ssize(Apply(member).Team->members), Server::TeamDirectory::MaxMembers);
            seconds.push_back(CpuSeconds() - began);
            began = CpuSeconds();
            const Json found = Json::Parse(Send("GET", "/game/teams/search?keyword=owls", {}, leader.token).body);
            seconds.push_back(CpuSeconds() - began);
            EXPECT_EQ(found.At("teams").Size(), 1u);
        }
        return Median(seconds);
    };
    const double amongFew = ask();
    const int others = Rounds(100'000, 200'000);
    InventPlayers(others, [](Server::Database& database, const std::string& id, int index) {
        database.Run("INSERT INTO team_members (player, team, tag) VALUES (?, ?, ?)",
                     {id, Format("team{0}", index / Server::TeamDirectory::MaxMembers), Format("T{0}", index)});
    });
    const double amongMany = ask();
    // Each member is looked up by tag through an index, which grows a little with the players in teams; read through
    // them all, the answers took some two hundred times as long among these.
    constexpr double MostGrowth = 4;
    EXPECT_LT(amongMany, MostGrowth * amongFew);
    Figure(
        Format("a team of {0} among {1} players in teams: a member's state and a search, median {2:F4} s of the "
               "processor, most {3:F4} s; among the team alone: {4:F4} s",
               Server::TeamDirectory::MaxMembers, others + Server::TeamDirectory::MaxMembers, amongMany,
               std::ranges::max(seconds), amongFew));
}

// Teams by the ten thousand, each of one player's founding as a client that lies makes them, named so that no search
// finds them and open only far ahead in the saga: everyone who looks for a team is answered as quickly as ever. They
// were kept before the lists had listings, so the server writes those when it starts.
TEST_F(AttackTest, AGreatManyTeamsHoldUpNoOneLookingForOne) {
    const Player leader = LoggedIn();
    const std::string teamId = FoundedTeam(leader, "Owls", "open");
    const int others = Rounds(20'000, 100'000);
    std::vector<double> seconds;
    // The median processor time of each of the three lists, the slowest of them: one list that read every team would
    // not show in a median of all three.
    const auto ask = [&](const Player& seeker) {
        seconds.clear();
        std::map<std::string, std::vector<double>> ofEach;
        const auto timed = [&](const std::string& path) {
            const double began = CpuSeconds();
            const HttpResponse response = Send("GET", path, {}, seeker.token);
            ofEach[path].push_back(CpuSeconds() - began);
            seconds.push_back(ofEach[path].back());
            EXPECT_EQ(response.status, 200);
            return Json::Parse(response.body).At("teams");
        };
        for (int time = 0; time < 5; ++time) {
            const Json recommended = timed("/game/teams/recommend");
            EXPECT_TRUE(
                std::ranges::any_of(recommended.Items(), [&](const Json& team) { return team["teamId"] == teamId; }));
            EXPECT_TRUE(
                std::ranges::none_of(recommended.Items(), [](const Json& team) { return team["name"] == "Crows"; }));
            const Json found = timed("/game/teams/search?keyword=owls");
            EXPECT_EQ(found.Size(), 1u);
            EXPECT_EQ(found[0].At("teamId"), teamId);
            EXPECT_EQ(timed("/game/teams/search?keyword=crows&minSize=2").Size(), 0u);
        }
        double slowest = 0;
        for (const auto& [path, times] : ofEach) {
            slowest = std::max(slowest, Median(times));
        }
        return slowest;
    };
    const double amongFew = ask(LoggedIn());
    InventPlayers(others, [](Server::Database& database, const std::string& id, int index) {
        const std::string tag = Format("T{0}", index);
        // Before every other team in the lists' order, so that each list passes them all.
        Teams::Team team{.teamId = Format("0{0}", index),
                         .tag = tag,
                         .name = "Crows",
                         .country = "XD",
                         .requiredPlayerLevel = 1'000'000,
                         .members = {{.playerTag = tag, .name = "Crow", .role = Role::leader}}};
        database.Run("INSERT INTO team_records (id, tag, record) VALUES (?, ?, ?)",
                     {team.teamId, tag, ToJsonText(team)});
        database.Run("INSERT INTO team_members (player, team, tag) VALUES (?, ?, ?)", {id, team.teamId, tag});
    });
    RestartServer();
    const double amongMany = ask(LoggedIn());
    // A list reads more of the listings with more teams: some ten times as long among 20,000 as among seven, and up to
    // fifty among 100,000 without the sanitizers. Reading each team's record, the recommended took 300 and 800 times.
    constexpr double MostGrowth = 100;
    EXPECT_LT(amongMany, MostGrowth * amongFew);
    Figure(
        Format("the teams recommended and two searches among {0} teams: median {1:F4} s of the processor for the "
               "slowest, most "
               "{2:F4} s; among the seven teams that every server starts with: {3:F4} s",
               others + 7, amongMany, std::ranges::max(seconds), amongFew));
}

// Requests to join one closed team by the ten thousand, each still waiting, as invented accounts would make them: the
// team keeps its newest, far more than a leader looks through, and its leader is answered as quickly as ever.
TEST_F(AttackTest, RequestsToJoinATeamByTheThousandLeaveItItsNewest) {
    const Player leader = LoggedIn();
    const std::string teamId = FoundedTeam(leader, "Owls", "request");
    const int askers = Rounds(20'000, 100'000);
    InventPlayers(askers, [](Server::Database& database, const std::string& id, int index) {
        database.Run("INSERT INTO player_standings VALUES (?, ?, ?, ?, ?)", {id, Format("T{0}", index), "Asker", 1, 3});
    });
    {
        Server::Database database(m_serverData.PathOf("server.sqlite"));
        auto team = FromJsonText<Teams::Team>(
            database.First("SELECT record FROM team_records WHERE id = ?", {teamId})->Text(0));
        for (int index = 0; index < askers; ++index) {
            team.teamRequests.push_back({.playerTag = Format("T{0}", index), .name = "Asker", .created = index + 1});
        }
        database.Run("UPDATE team_records SET record = ? WHERE id = ?", {ToJsonText(team), teamId});
    }
    const Player seeker = LoggedIn();
    EXPECT_EQ(Team(seeker, teamId + "/join").At("result"), "JoinRequestPending");

    std::vector<double> seconds;
    for (int ask = 0; ask < 5; ++ask) {
        const double began = CpuSeconds();
        const PlayerStateResponse state = Apply(leader);
        seconds.push_back(CpuSeconds() - began);
        ASSERT_TRUE(state.Team);
        EXPECT_EQ(std::ssize(state.Team->teamRequests), Server::TeamDirectory::MostJoinRequests);
        EXPECT_EQ(state.Team->teamRequests.back().playerTag, seeker.tag);
    }
    std::ranges::sort(seconds);
    EXPECT_LT(seconds[2], 0.05 * Slowness());
    Figure(
        Format("{0} requests to join one team, and one more: the leader's state, median {1:F4} s of the processor, "
               "most {2:F4} s",
               askers, seconds[2], seconds.back()));
}

// A player who takes what the rules keep from them: the events' tokens in the levels before the events' own level, the
// sun bar's coins again and again for the same experience, and the token doubler's tokens without a doubler.
TEST_F(AttackTest, ALyingClientEarnsOnlyWhatTheRulesGive) {
    LetLevelsBeWonAtAnyPace();
    const Player liar = LoggedIn();
    Control("level 1");
    PlayerStateResponse state = Apply(liar);
    const std::string kiosk = state.SinglePlayerEvents.at(1)->EventId;
    const std::string bonfire = state.CollectionEvent.at(1)->EventId;
    const int kioskLevel = state.SinglePlayerEvents.at(1)->RequiredSagaLevel;
    const int bonfireLevel = state.CollectionEvent.at(1)->RequiredSagaLevel;
    Json::ItemList levels;
    for (int level = 1; level < std::max(kioskLevel, bonfireLevel); ++level) {
        Json scores = Json::Object();
        if (level < kioskLevel) scores.Set(kiosk, 1);
        if (level < bonfireLevel) scores.Set(bonfire, level);
        levels.push_back(
            Operation("SagaLevel", Json::Object({{"level", level}, {"xpGained", 0}, {"eventScores", scores}})));
    }
    state = Apply(liar, std::move(levels));
    const int kioskTokens = state.SinglePlayerEvents.at(1)->Progress.Score;
    const int bonfireTokens = state.CollectionEvent.at(1)->Progress.Score;
    EXPECT_FALSE(state.Error);
    EXPECT_EQ(Count(state, ItemType::Progress, "SagaLevel"), std::max(kioskLevel, bonfireLevel));
    EXPECT_EQ(kioskTokens, 0);
    EXPECT_EQ(bonfireTokens, 0);
    Figure(
        Format("the levels below the kiosk's level {0} and the bonfire's {1}, each with their tokens: {2} kiosk "
               "tokens, {3} bonfire tokens",
               kioskLevel, bonfireLevel, kioskTokens, bonfireTokens));

    // The same experience earned again and again, taken back after each level to just short of the sun bar's coins.
    const auto coinsAfter = [&](const Player& player, bool takesBack) {
        Control("level 46");
        const PlayerStateResponse before = Apply(player);
        const std::string challenge = before.EndGameEvents.at(1)->EventId;
        int wonBefore = 0;
        const auto won = [&](int xp) { return Operation("EndGameLevel", ChallengeWin(challenge, wonBefore++, xp)); };
        Json::ItemList levels = {won(140), won(30)};
        for (int level = 0; level < Rounds(20, 200); ++level) {
            levels.push_back(won(140));
            if (takesBack) {
                levels.push_back(
                    Operation("InventoryWithdraw",
                              Json::Object({{"itemType", "Progress"}, {"itemId", "PlayerXP"}, {"amount", 140}})));
            }
        }
        const PlayerStateResponse played = Apply(player, std::move(levels));
        Json::ItemList claims;
        for (const InventoryItemBundle& bundle : played.Inventory->Bundles) {
            claims.push_back(Operation("ClaimBundle", Json::Object({{"bundleId", bundle.Id}})));
        }
        return Count(Apply(player, std::move(claims)), ItemType::Currency, "HardCoin") -
               Count(before, ItemType::Currency, "HardCoin");
    };
    const int honest = coinsAfter(LoggedIn(), false);
    const int taken = coinsAfter(LoggedIn(), true);
    EXPECT_LE(taken, honest);
    Figure(
        Format("{0} challenge levels, each one's experience taken back after it: {1} coins, {2} without taking it "
               "back",
               Rounds(20, 200), taken, honest));

    // The tug of war's tokens of the doubler, two a level, without one.
    const Player puller = LoggedIn();
    const auto tug = [&] { return Apply(puller).TeamVsTeamEvents.back(); };
    Control(Format("advance {0}", (tug()->End - Apply(puller).serverTime) / 1000 + 3600));
    // Past the saga, where the challenge's levels are as many as may be.
    Control("level 46");
    const PlayerStateResponse pulling = Apply(puller);
    const std::string tugId = pulling.TeamVsTeamEvents.back()->EventId;
    const std::string challenge = pulling.EndGameEvents.at(1)->EventId;
    Apply(puller, {Operation("JoinTeamVsTeamEvent", Json::Object({{"eventId", tugId}, {"team", 1}}))});
    const int pulls = Rounds(10, 100);
    int reported = 0;
    int wonBefore = 0;
    // Each level at the time that it says it was won, or at the request's.
    const auto pulled = [&](int levels, int each, std::int64_t wonAt = 0) {
        Json::ItemList won;
        for (int level = 0; level < levels; ++level) {
            Json operation =
                Operation("EndGameLevel",
                          ChallengeWin(challenge, wonBefore++, 0,
                                       Json::Object({{"eventScores", Json::Object({{tugId, reported += each}})}})));
            if (wonAt > 0) operation.Set("timestamp", wonAt);
            won.push_back(std::move(operation));
        }
        return Apply(puller, std::move(won)).TeamVsTeamEvents.back()->Progress->Score;
    };
    const int undoubled = pulled(pulls, 2);
    EXPECT_EQ(undoubled, pulls);
    // The doubler's own, as the game counts them, also for a level won while it ran that arrives after its end.
    Control("timed-item TokenDoubler 60");
    const int doubled = pulled(5, 2);
    EXPECT_EQ(doubled, undoubled + 10);
    Control("advance 4200");
    EXPECT_EQ(pulled(1, 2, Apply(puller).serverTime - 15 * 60'000), doubled + 2);
    Figure(Format("{0} levels, each with the doubler's two tug-of-war tokens, without a doubler: {1} tokens", pulls,
                  undoubled));
}

// Each level the most experience that any level brings: that of an extreme level with the daily reward's best bonus,
// whatever the level and whether or not the player has the daily reward.
TEST_F(AttackTest, ALevelBringsOnlyTheExperienceThatItCan) {
    const LevelMetaData levels =
        FromJsonText<LevelMetaData>(*Files::TryRead(Files::Join(ServedFolder(), LevelPackFiles::META_DATA)));
    const auto tagOf = [&](int level) {
        return static_cast<LevelDifficultyTag>(
            levels.levelMetaDataItems.at(static_cast<std::size_t>(level - 1)).LevelDifficultyTag);
    };
    int extreme = 1;
    while (tagOf(extreme) != LevelDifficultyTag::Extreme) {
        ++extreme;
    }
    ASSERT_EQ(tagOf(1), LevelDifficultyTag::Normal);
    ASSERT_GE(extreme, 17) << "where the daily reward opens";
    // Winning, the moves left, the level's own difficulty, and the daily reward's bonus once the player has it.
    const auto most = [&](int level, int bonus) {
        const int difficulty = tagOf(level) == LevelDifficultyTag::Extreme ? 80
                               : tagOf(level) == LevelDifficultyTag::Hard  ? 40
                                                                           : 0;
        return 100 + 40 + difficulty + bonus;
    };
    const int anyLevel = 100 + 40 + 80 + 20;

    const Player liar = LoggedIn();
    const auto won = [&](int level, int xp) {
        const PlayerStateResponse state =
            Apply(liar, {Operation("SagaLevel", Json::Object({{"level", level}, {"xpGained", xp}}))});
        return std::pair(Count(state, ItemType::Progress, "SagaLevel"), Count(state, ItemType::Progress, "PlayerXP"));
    };
    Control("level 1");
    const std::tuple<int, int, bool> cases[] = {
        {1, anyLevel, false},
        {1, most(1, 0), true},
        // Not yet had: the daily reward comes with the answer to the first request at its level.
        {extreme, anyLevel, false},
        {extreme, most(extreme, 0), true},
        {extreme + 1, most(extreme + 1, 20) + 1, false},
        {extreme + 1, most(extreme + 1, 20), true},
    };
    int lies = 0;
    int xp = 0;
    for (const auto& [level, claimed, accepted] : cases) {
        if (level == extreme && claimed == anyLevel) Control(Format("level {0}", level));
        const auto [reached, held] = won(level, claimed);
        // A refused level is not won, and brings nothing; the experience of one won may have filled a sun chest.
        EXPECT_EQ(reached, accepted ? level + 1 : level) << level << " " << claimed;
        if (!accepted) EXPECT_EQ(held, xp) << level << " " << claimed;
        lies += !accepted && reached > level;
        xp = held;
    }
    Figure(Format("levels claiming {0} experience, the most of any level, where they give less: {1} of 3 won", anyLevel,
                  lies));
}

// Kiosks of round numbers so large that their start in milliseconds wraps around to fall on today, each bought out in
// the same request, as many as there are such rounds, and again in every request.
TEST_F(AttackTest, AKioskOfAFarRoundSellsNothing) {
    LetLevelsBeWonAtAnyPace();
    const Player liar = LoggedIn();
    // Past the saga, where the challenge's levels are as many as may be.
    Control("level 46");
    PlayerStateResponse state = Apply(liar);
    std::vector<std::shared_ptr<SinglePlayerEventResponse>> kiosks;
    std::ranges::copy_if(state.SinglePlayerEvents, std::back_inserter(kiosks),
                         [](const auto& each) { return each->EventId.starts_with("kiosk_"); });
    ASSERT_EQ(kiosks.size(), 3u);
    const SinglePlayerEventResponse& running = *kiosks[1];
    const std::int64_t period = running.Start - kiosks[0]->Start;
    const std::int64_t offset = running.Start - std::stoll(running.EventId.substr(6)) * period;
    const std::int64_t now = state.serverTime;
    std::vector<std::string> wrapped;
    for (int wraps = 1; wraps < 64; ++wraps) {
        const auto round = static_cast<std::int64_t>(((static_cast<__int128>(wraps) << 64) + now - offset) / period);
        const auto start =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(round) * static_cast<std::uint64_t>(period) +
                                      static_cast<std::uint64_t>(offset));
        if (round < 1'000'000'000'000 && start <= now && now < start + (running.End - running.Start))
            wrapped.push_back(Format("kiosk_{0}", round));
    }
    ASSERT_FALSE(wrapped.empty());

    const std::string challenge = state.EndGameEvents.at(1)->EventId;
    const int coins = Count(state, ItemType::Currency, "HardCoin");
    const int birdsBefore = Count(state, ItemType::PreLevelBooster, "ExtraBird");
    int birds = 0;
    int tokens = 0;
    const int requests = 3;
    for (int request = 0; request < requests; ++request) {
        // As many tokens as a level may bring in each, the running kiosk's too, and every reward of each bought.
        Json scores = Json::Object({{running.EventId, 7}});
        for (const std::string& kiosk : wrapped) {
            scores.Set(kiosk, 7);
        }
        Json::ItemList operations;
        for (int level = 0; level < 15; ++level) {
            operations.push_back(Operation("EndGameLevel", ChallengeWin(challenge, request * 15 + level, 0,
                                                                        Json::Object({{"eventScores", scores}}))));
        }
        for (const std::string& kiosk : wrapped) {
            for (int reward = 0; reward < std::ssize(running.PricedRewards); ++reward) {
                operations.push_back(
                    Operation("EventRewardPurchase", Json::Object({{"eventId", kiosk}, {"rewardIndex", reward}})));
            }
        }
        state = Apply(liar, std::move(operations));
        tokens = state.SinglePlayerEvents.at(1)->Progress.Score;
        Json::ItemList claims;
        for (const InventoryItemBundle& bundle : state.Inventory->Bundles) {
            if (bundle.Source == BundleSourceType::EventRewardPurchase || bundle.Source == BundleSourceType::ShopEvent)
                claims.push_back(Operation("ClaimBundle", Json::Object({{"bundleId", bundle.Id}})));
        }
        state = Apply(liar, std::move(claims));
        birds = Count(state, ItemType::PreLevelBooster, "ExtraBird") - birdsBefore;
    }
    const int gained = Count(state, ItemType::Currency, "HardCoin") - coins;
    // The running kiosk still counts its tokens, one request's levels after another.
    EXPECT_EQ(tokens, requests * 15 * 7);
    EXPECT_EQ(gained, 0);
    EXPECT_EQ(birds, 0);
    Figure(
        Format("{0} kiosks of far rounds that wrap around to today, each bought out in {1} requests: {2} coins, {3} "
               "extra birds",
               wrapped.size(), requests, gained, birds));
}

// The memory that the process holds.
std::size_t BytesInUse() {
#if __has_feature(address_sanitizer)
    // The address checker holds what was freed for a while, so that the memory in use is the one to read.
    return __sanitizer_get_current_allocated_bytes();
#else
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}

// Every player who writes in a team's chat, joins a team or comes online in its chat leaves the server a note of when,
// for the limits of a minute, as accounts by the hundred thousand would: the server keeps those of about the last
// minute only, rather than one for every player that it has ever heard from.
TEST_F(AttackTest, TheChatsLimitsKeepOnlyTheLastMinutesPlayers) {
    const TemporaryFolder data;
    std::int64_t now = 1'800'000'000'000;
    Server::Services services(
        {.dataFolder = data.Path(), .servedFolder = ServedFolder(), .clock = [&now] { return now; }});
    const int players = Rounds(100'000, 400'000);
    int taken = 0;
    const std::size_t before = BytesInUse();
    for (int index = 0; index < players; ++index) {
        // Ten players a second.
        now += 100;
        const std::string tag = Format("T{0}", index);
        taken += services.teamDirectory.TakeChatLine(tag) && services.teamDirectory.TakePresenceChange(tag);
    }
    const long grown = (static_cast<long>(BytesInUse()) - static_cast<long>(before)) >> 20;
    EXPECT_EQ(taken, players);
    EXPECT_LT(grown, 20);
    Figure(Format("{0} players each writing once and coming online once, ten a second: the process grown by {1} MB",
                  players, grown));
}

// Twenty pings a tenth of a second apart: how many were answered, and how long each took, the quickest first.
std::pair<int, std::vector<double>> Pings(const std::function<HttpResponse()>& ping) {
    int answered = 0;
    std::vector<double> seconds;
    for (int index = 0; index < 20; ++index) {
        const auto asked = Clock::now();
        answered += ping().body == "ok";
        seconds.push_back(std::chrono::duration<double>(Clock::now() - asked).count());
        std::this_thread::sleep_for(100ms);
    }
    std::ranges::sort(seconds);
    return {answered, seconds};
}

// A connection with as little room as may be for what comes back, which reads nothing of it; -1 when none could be
// made.
int ConnectWithLittleRoom(int port) {
    const int file = socket(AF_INET, SOCK_STREAM, 0);
    const int room = 4096;
    setsockopt(file, SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(file, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return file;
    close(file);
    return -1;
}

// A text frame as a client sends it, masked with a key of zeros, which leaves the text as it is.
std::string ClientFrame(const std::string& text) {
    std::string frame(1, static_cast<char>(0x81));
    if (text.size() < 126) {
        frame += static_cast<char>(0x80 | text.size());
    } else {
        frame += static_cast<char>(0x80 | 126);
        frame += static_cast<char>(text.size() >> 8);
        frame += static_cast<char>(text.size() & 0xFF);
    }
    return frame + std::string(4, '\0') + text;
}

// The name of the largest of the served files: the level bundle.
std::string LargestServedFile() {
    std::string largest;
    for (const std::string& name : Files::List(ServedFolder())) {
        if (largest.empty() ||
            Files::Size(Files::Join(ServedFolder(), name)) > Files::Size(Files::Join(ServedFolder(), largest)))
            largest = name;
    }
    return largest;
}

// The largest of the served files asked for by the hundred, and never read: the server keeps no copy for each.
TEST_F(AttackTest, DownloadsThatAreNeverReadShareOneCopy) {
    const std::string largest = LargestServedFile();
    const std::string asked = "GET /files/" + largest + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::size_t before = BytesInUse();
    std::vector<int> files;
    for (int index = 0; index < Rounds(200, 1000); ++index) {
        const int file = ConnectWithLittleRoom(Port());
        if (file < 0) break;
        files.push_back(file);
        send(file, asked.data(), asked.size(), MSG_NOSIGNAL);
    }
    // Until every one of them has been answered.
    const auto [answered, pings] = Pings([this] { return Send("GET", "/ping"); });
    const long grown = (static_cast<long>(BytesInUse()) - static_cast<long>(before)) >> 20;
    for (const int file : files) {
        close(file);
    }
    EXPECT_EQ(answered, 20);
    EXPECT_LT(grown, 100);
    Figure(
        Format("{0} downloads of a {1} KB file never read: the server's process grown by {2} MB, {3} of 20 pings "
               "answered",
               files.size(), Files::Size(Files::Join(ServedFolder(), largest)) / 1024, grown, answered));
}

// Downloads of the largest served file, which needs no account, each asked for and never read: 150 from one address
// and 150 from as many addresses of their own. What the system held to send them is let go once they have read nothing
// for the server's while, and one address holds no more than its connections' worth meanwhile; a reader that takes
// a little every second and a half still gets the whole file.
TEST_F(AttackTest, DownloadsThatAreNeverReadAreCutOffAndWhatTheyHeldLetGo) {
    m_serverLimits.connectionsPerAddress = Server::ServerLimits().connectionsPerAddress;
    RestartServer();
    const std::string largest = LargestServedFile();
    const std::int64_t fileBytes = Files::Size(Files::Join(ServedFolder(), largest));
    const std::string asked = "GET /files/" + largest + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const auto unread = std::chrono::duration<double>(m_serverLimits.unreadAnswerSeconds);
    constexpr int Downloads = 150;
    // What one address holds at once by default, as the server's page gives it: the rest of its downloads are closed.
    constexpr int OfOneAddress = 64;
    std::string figures;
    for (const bool fromOneAddress : {true, false}) {
        const long pagesBefore = TcpMemoryPages();
        std::vector<int> files;
        for (int index = 0; index < Downloads; ++index) {
            const std::string from = fromOneAddress ? "127.0.0.1" : Format("127.0.1.{0}", index + 2);
            const int file = ConnectToLoopback(Port(), from.c_str(), 4096);
            ASSERT_GE(file, 0);
            send(file, asked.data(), asked.size(), MSG_NOSIGNAL);
            files.push_back(file);
        }
        const int steady = ConnectToLoopback(Port(), "127.0.2.1", 256 << 10);
        send(steady, asked.data(), asked.size(), MSG_NOSIGNAL);
        const auto began = Clock::now();
        long long heldAtMost = 0;
        long pagesAtMost = 0;
        // The downloads that have had some of their answer, counted while none of them can have been cut off yet.
        long servedAtMost = 0;
        std::string read;
        bool ended = false;
        for (int look = 1; (!ended || Clock::now() - began < unread + 3s) && Clock::now() - began < 90s; ++look) {
            std::this_thread::sleep_for(500ms);
            heldAtMost = std::max(heldAtMost, BytesWaitingOnPort(Port()));
            pagesAtMost = std::max(pagesAtMost, TcpMemoryPages());
            if (Clock::now() - began < unread / 2) {
                servedAtMost = std::max<long>(servedAtMost, std::ranges::count_if(files, [](int file) {
                                                  char byte = 0;
                                                  return recv(file, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
                                              }));
            }
            if (ended || look % 3 != 0) continue;
            std::vector<char> part(256 << 10);
            const ssize_t got = recv(steady, part.data(), part.size(), MSG_DONTWAIT);
            if (got > 0) read.append(part.data(), static_cast<std::size_t>(got));
            ended = got == 0 || (got < 0 && errno != EAGAIN);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        close(steady);
        const long long heldAfter = BytesWaitingOnPort(Port());
        const long pagesAfter = TcpMemoryPages();
        for (const int file : files) {
            close(file);
        }
        const std::size_t body = read.find("\r\n\r\n");
        const std::size_t gotBytes = body == std::string::npos ? 0 : read.size() - body - 4;
        EXPECT_LT(heldAfter, 1 << 20) << fromOneAddress;
        EXPECT_EQ(servedAtMost, fromOneAddress ? OfOneAddress : Downloads) << fromOneAddress;
        EXPECT_EQ(gotBytes, static_cast<std::size_t>(fileBytes)) << fromOneAddress;
        figures += Format(
            "; from {0}: {7} served at once, the server held {1} MB at most, {2} KB after {3:F0} s, the machine's "
            "TCP memory {4} pages before, {5} at most and {6} after",
            fromOneAddress ? "one address" : "150 addresses", heldAtMost >> 20, heldAfter >> 10, seconds, pagesBefore,
            pagesAtMost, pagesAfter, servedAtMost);
        figures += Format(", a reader of 256 KB every 1.5 s got {0} of its {1} bytes", gotBytes, fileBytes);
    }
    const auto [answered, pings] = Pings([this] { return Send("GET", "/ping"); });
    EXPECT_EQ(answered, 20);
    Figure(Format("{0} downloads of a {1} KB file never read, a while of {2:F0} s", Downloads, fileBytes / 1024,
                  unread.count()) +
           figures);
}

// Downloads of the largest served file, 64 from each of six addresses, each read a kilobyte a second and asked for
// again once cut, more than a server in a process of 900 files holds: every ping and sign-in of the game from a seventh
// address is answered, each in the place of the slowest download.
TEST_F(AttackTest, SlowDownloadsLeaveTheGameItsRequests) {
    m_serverLimits.connectionsPerAddress = Server::ServerLimits().connectionsPerAddress;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = std::min<rlim_t>(saved.rlim_max, 900);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    RestartServer();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    const std::string largest = LargestServedFile();
    const std::string asked = "GET /files/" + largest + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    constexpr int Addresses = 6;
    constexpr int EachAddress = 64;
    std::vector<int> downloads;
    for (int index = 0; index < Addresses * EachAddress; ++index) {
        const int file = ConnectToLoopback(Port(), Format("127.0.3.{0}", 1 + index % Addresses).c_str(), 4096);
        ASSERT_GE(file, 0);
        send(file, asked.data(), asked.size(), MSG_NOSIGNAL);
        downloads.push_back(file);
    }
    // A kilobyte a second from each, on a thread of its own, for as long as the game asks; one that is cut is asked for
    // again at once, so that the crowd takes back each place that the game's requests were given.
    std::atomic<bool> asking = true;
    int cut = 0;
    std::thread reading([&] {
        std::vector<char> part(1024);
        while (asking) {
            for (std::size_t index = 0; index < downloads.size(); ++index) {
                const ssize_t got = recv(downloads[index], part.data(), part.size(), MSG_DONTWAIT);
                if (got > 0 || (got < 0 && errno == EAGAIN)) continue;
                ++cut;
                close(downloads[index]);
                downloads[index] =
                    ConnectToLoopback(Port(), Format("127.0.3.{0}", 1 + index % Addresses).c_str(), 4096);
                send(downloads[index], asked.data(), asked.size(), MSG_NOSIGNAL);
            }
            std::this_thread::sleep_for(200ms);
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(Rounds(3, 60)));
    const long long held = BytesWaitingOnPort(Port());
    int pings = 0;
    int signIns = 0;
    constexpr int Asked = 15;
    for (int index = 0; index < Asked; ++index) {
        // Asked once, as a client that does not try again would.
        const int ping = ConnectToLoopback(Port());
        const std::string asking = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        send(ping, asking.data(), asking.size(), MSG_NOSIGNAL);
        std::string answer;
        char part[512];
        for (pollfd wanted{.fd = ping, .events = POLLIN}; poll(&wanted, 1, static_cast<int>(5000 * Slowness())) > 0;) {
            const ssize_t got = recv(ping, part, sizeof part, 0);
            if (got <= 0) break;
            answer.append(part, static_cast<std::size_t>(got));
        }
        close(ping);
        pings += answer.ends_with("\r\n\r\nok");
        Skerry::Session session(Parameters());
        bool failed = false;
        session.RegisterPlayer([] {}, {&session, [&](Skerry::Session::ErrorCode) { failed = true; }});
        Await([&] { return failed || session.IsInitialized(); });
        signIns += session.IsInitialized();
    }
    asking = false;
    reading.join();
    for (const int file : downloads) {
        close(file);
    }
    EXPECT_EQ(pings, Asked);
    EXPECT_EQ(signIns, Asked);
    // The system holds a little of each answer that it has yet to send, not the whole file.
    EXPECT_LT(held, std::ssize(downloads) * (256 << 10));
    Figure(
        Format("{0} downloads of a {1} KB file from {2} addresses, each read 1 KB a second: the server held {3} MB of "
               "them, {4} of {5} pings and {6} of {5} sign-ins from a seventh answered, {7} downloads cut to make "
               "room and asked for again",
               downloads.size(), Files::Size(Files::Join(ServedFolder(), largest)) / 1024, Addresses, held >> 20, pings,
               Asked, signIns, cut));
}

// Asking for the history over and over on a chat socket that reads nothing of what it is sent.
TEST_F(AttackTest, AChatSocketThatReadsNothingIsClosed) {
    const Player liar = LoggedIn();
    const std::string token = Team(liar, "acorn1/join").At("team").At("chatToken").AsString();
    const Player mate = LoggedIn();
    const auto [chat, heard] = OpenChat("acorn1", Team(mate, "acorn1/join").At("team").At("chatToken").AsString());
    AwaitSocket([&] { return heard->HasHeard("ChatUserList"); });

    const int file = ConnectWithLittleRoom(Port());
    ASSERT_GE(file, 0);
    const std::string upgrade =
        "GET /game/chat HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
        "Kestrom-Vorn-Channel-Id: acorn1\r\n\r\n";
    ASSERT_EQ(send(file, upgrade.data(), upgrade.size(), MSG_NOSIGNAL), std::ssize(upgrade));
    // The socket's first message comes after its answer.
    char accepted[512];
    ASSERT_GT(recv(file, accepted, sizeof accepted, 0), 0);
    const std::string start = ClientFrame(Json::Object({{"type", "StartChat"}, {"chatToken", token}}).Dump());
    ASSERT_EQ(send(file, start.data(), start.size(), MSG_NOSIGNAL), std::ssize(start));

    const std::size_t before = BytesInUse();
    const int requests = Rounds(20'000, 200'000);
    std::string hundred;
    for (int index = 0; index < 100; ++index) {
        hundred += ClientFrame(R"({"type": "ListMessages", "endId": 30, "requestId": 1})");
    }
    int sent = 0;
    while (sent < requests && send(file, hundred.data(), hundred.size(), MSG_NOSIGNAL) == std::ssize(hundred)) {
        sent += 100;
    }
    AwaitSocket([&] {
        return std::ranges::any_of(heard->messages, [&](const Json& message) {
            return message["status"] == "Leave" && message["tag"] == liar.tag;
        });
    });
    const long grown = (static_cast<long>(BytesInUse()) - static_cast<long>(before)) >> 20;
    close(file);
    EXPECT_EQ(heard->closedWith, 0);
    Figure(
        Format("{0} requests for the chat's history on a socket that reads nothing: closed, the server's process "
               "grown by {1} MB",
               sent, grown));
}

// Chat sockets that each start with a token of their own making, on a server of a great many players in teams: each is
// refused as quickly as ever, though it needs no account.
TEST_F(AttackTest, MadeUpChatTokensAmongManyPlayersInTeamsHoldUpNoOne) {
    const std::string upgrade =
        "GET /game/chat HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
        "Kestrom-Vorn-Channel-Id: acorn1\r\n\r\n";
    const std::string start = ClientFrame(R"({"type": "StartChat", "chatToken": "made-up"})");
    constexpr int Sockets = 100;
    std::vector<double> seconds;
    const auto refuse = [&] {
        seconds.clear();
        int refused = 0;
        for (int index = 0; index < Sockets; ++index) {
            const double began = CpuSeconds();
            const int file = ConnectToLoopback(Port());
            EXPECT_GE(file, 0);
            if (file < 0) break;
            const timeval wait{.tv_sec = 5, .tv_usec = 0};
            setsockopt(file, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            char heard[512];
            EXPECT_EQ(send(file, upgrade.data(), upgrade.size(), MSG_NOSIGNAL), std::ssize(upgrade));
            EXPECT_GT(recv(file, heard, sizeof heard, 0), 0);
            EXPECT_EQ(send(file, start.data(), start.size(), MSG_NOSIGNAL), std::ssize(start));
            // Its close frame, the only thing that it hears.
            refused += recv(file, heard, sizeof heard, 0) > 0 && static_cast<unsigned char>(heard[0]) == 0x88;
            close(file);
            seconds.push_back(CpuSeconds() - began);
        }
        EXPECT_EQ(refused, Sockets);
        return Median(seconds);
    };
    const double amongFew = refuse();
    constexpr int Others = 100'000;
    InventPlayers(Others, [](Server::Database& database, const std::string& id, int index) {
        database.Run("INSERT INTO team_members (player, team, tag, chat_token) VALUES (?, ?, ?, ?)",
                     {id, Format("team{0}", index / Server::TeamDirectory::MaxMembers), Format("T{0}", index),
                      Format("hash{0}", index)});
    });
    const double amongMany = refuse();
    // A token's member is found through an index, which grows a little with the players in teams; read through them
    // all, each start took some twenty times as long among these.
    constexpr double MostGrowth = 4;
    EXPECT_LT(amongMany, MostGrowth * amongFew);
    Figure(
        Format("{0} chat starts with made-up tokens among {1} players in teams: median {2:F5} s of the processor "
               "each, most {3:F5} s; among no others: {4:F5} s",
               Sockets, Others, amongMany, std::ranges::max(seconds), amongFew));
}

// Chat sockets of many players, each asking for the chat's history again and again and reading none of it, each
// stopping short of what one socket may leave unread: the server holds no more of it in all than a few sockets do, and
// a member who reads still hears the chat, on a socket that keeps up and on one far less behind than theirs.
TEST_F(AttackTest, ChatSocketsThatEachReadNothingLeaveTheServerItsMemory) {
    const Player mate = LoggedIn();
    const std::string mateToken = Team(mate, "acorn1/join").At("team").At("chatToken").AsString();
    const auto [chat, heard] = OpenChat("acorn1", mateToken);
    AwaitSocket([&] { return heard->HasHeard("ChatUserList"); });
    // A history worth asking for: the thirty lines up to the thousandth, each nearly as long as a line may be.
    Control("chat-say Fern " + std::string(140, 'x') + " 1000");
    const auto upgraded = [this](const std::string& token) {
        const std::string upgrade =
            "GET /game/chat HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
            "Kestrom-Vorn-Channel-Id: acorn1\r\n\r\n";
        const std::string start = ClientFrame(Json::Object({{"type", "StartChat"}, {"chatToken", token}}).Dump());
        const int file = ConnectWithLittleRoom(Port());
        char accepted[512];
        EXPECT_EQ(send(file, upgrade.data(), upgrade.size(), MSG_NOSIGNAL), std::ssize(upgrade));
        EXPECT_GT(recv(file, accepted, sizeof accepted, 0), 0);
        EXPECT_EQ(send(file, start.data(), start.size(), MSG_NOSIGNAL), std::ssize(start));
        return file;
    };
    // As many as the team has room for beside its five and the mate, each with as many sockets as a player may keep.
    constexpr int Players = Server::TeamDirectory::MaxMembers - 6;
    constexpr int SocketsOfAPlayer = 3;
    // Each history is some 7.7 KB: some 3.5 MB for each socket, short of the 4 MB that closes one.
    constexpr int AskedOfASocket = 450;
    std::string asked;
    for (int index = 0; index < AskedOfASocket; ++index) {
        asked += ClientFrame(R"({"type": "ListMessages", "endId": 1000, "requestId": 1})");
    }
    // Their players log in first, while the server has nothing else to answer, which keeps short the time that the
    // socket behind says nothing once it has asked: the server takes a socket silent for five minutes for one gone.
    std::vector<std::string> tokens;
    for (int index = 0; index < Players; ++index) {
        const Player liar = LoggedIn();
        tokens.push_back(Team(liar, "acorn1/join").At("team").At("chatToken").AsString());
    }
    // The mate's second socket, left behind by 260 histories: some 2 MB, of which the system's buffers take more than
    // half, so that less waits for it than for any of the others once they are full, but some all along. Were the
    // server to close more sockets than its bound needs, this one would go with them.
    const int behind = upgraded(mateToken);
    ASSERT_GE(behind, 0);
    std::string askedOfTheMate;
    for (int index = 0; index < 260; ++index) {
        askedOfTheMate += ClientFrame(R"({"type": "ListMessages", "endId": 1000, "requestId": 1})");
    }
    // Then a line of the mate's, heard on the mate's other socket once the server has answered all that it asked:
    // were the others' histories answered alongside, this one would hold as much as each of them when the server
    // passes its bound, and go first.
    askedOfTheMate += ClientFrame(R"({"type": "SendMessage", "message": "Behind", "requestId": 2})");
    ASSERT_EQ(send(behind, askedOfTheMate.data(), askedOfTheMate.size(), MSG_NOSIGNAL), std::ssize(askedOfTheMate));
    const auto heardLine = [&](const char* line) {
        return std::ranges::any_of(heard->messages, [line](const Json& message) { return message["message"] == line; });
    };
    AwaitSocket([&] { return heardLine("Behind"); });

    const std::size_t before = BytesInUse();
    std::vector<int> files;
    for (const std::string& token : tokens) {
        for (int socket = 0; socket < SocketsOfAPlayer; ++socket) {
            const int file = upgraded(token);
            ASSERT_GE(file, 0);
            files.push_back(file);
            send(file, asked.data(), asked.size(), MSG_NOSIGNAL);
        }
    }
    // Until the server has answered them all, which it shows by growing no more for a second.
    std::size_t grownTo = BytesInUse();
    for (int wait = 0, still = 0; wait < 80 && still < 4; ++wait) {
        std::this_thread::sleep_for(250ms);
        const std::size_t now = BytesInUse();
        still = now > grownTo + (1 << 20) ? 0 : still + 1;
        grownTo = std::max(grownTo, now);
    }
    const long grown = (static_cast<long>(BytesInUse()) - static_cast<long>(before)) >> 20;
    EXPECT_LT(grown, 120);

    Control("chat-say Fern Hello");
    AwaitSocket([&] { return heardLine("Hello"); });
    // The socket behind, read now, comes to the line at the end of what it was left, as soon as the server gets to it.
    const timeval wait{.tv_sec = static_cast<time_t>(5 * Slowness()), .tv_usec = 0};
    setsockopt(behind, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string read;
    char part[65536];
    for (ssize_t got = 0;
         read.find(R"("message":"Hello")") == std::string::npos && (got = recv(behind, part, sizeof part, 0)) > 0;) {
        read.append(part, static_cast<std::size_t>(got));
    }
    EXPECT_NE(read.find(R"("message":"Hello")"), std::string::npos) << read.size() << " bytes read behind";
    close(behind);
    for (const int file : files) {
        close(file);
    }
    Figure(
        Format("{0} chat sockets of {1} players, each asking for the history {2} times and reading none of it: the "
               "server's process grown by {3} MB, and a member who reads still hears the chat",
               files.size(), Players, AskedOfASocket, grown));
}

// Connections from other processes, as they would come, each process as many as its files allow. Each connection sends
// what is asked (an idle one nothing) and then stays, until the crowd goes or a minute has passed.
class Crowd {
public:
    Crowd(int port, int processes, int each, const std::string& asked = {})
        : Crowd(processes, [=] {
              int opened = 0;
              for (int index = 0; index < each; ++index) {
                  const int file = ConnectToLoopback(port);
                  opened += file >= 0 && (asked.empty() ||
                                          send(file, asked.data(), asked.size(), MSG_NOSIGNAL) == std::ssize(asked));
              }
              return opened;
          }) {}

    // Each process makes its connections with `open`, which gives how many it made.
    Crowd(int processes, const std::function<int()>& open) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("No pipe for the crowd");
        for (int process = 0; process < processes; ++process) {
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("No process for the crowd");
            if (child > 0) {
                m_processes.push_back(child);
                continue;
            }
            close(ready[0]);
            rlimit files{};
            getrlimit(RLIMIT_NOFILE, &files);
            files.rlim_cur = files.rlim_max;
            setrlimit(RLIMIT_NOFILE, &files);
            const int opened = open();
            if (write(ready[1], &opened, sizeof opened) != sizeof opened) _exit(1);
            for (int second = 0; second < 60 && getppid() != 1; ++second) {
                sleep(1);
            }
            _exit(0);
        }
        close(ready[1]);
        for (std::size_t process = 0; process < m_processes.size(); ++process) {
            int count = 0;
            if (read(ready[0], &count, sizeof count) == static_cast<ssize_t>(sizeof count)) m_opened += count;
        }
        close(ready[0]);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd() {
        for (const pid_t process : m_processes) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
        }
    }

    int Opened() const { return m_opened; }

private:
    std::vector<pid_t> m_processes;
    int m_opened = 0;
};

// The server's data and its log on one small disk that fills up: each write is refused with a clear answer, reads go
// on, the chat's sockets end nothing, and once there is room again the server writes as before, with all it committed.
TEST_F(AttackTest, AFullDiskRefusesWritesAndEndsNothing) {
    // A disk of its own in memory, over the server's folder, which only root may mount.
    m_server.reset();
    const std::string folder = m_serverData.Path();
    if (mount("slingcart-full-disk", folder.c_str(), "tmpfs", 0, "size=4m") != 0) {
        RestartServer();
        GTEST_SKIP() << "A small disk cannot be mounted here: " << std::strerror(errno);
    }
    const int savedLog = dup(STDERR_FILENO);
    // The log goes back, and the disk away, however the test ends.
    const std::shared_ptr<void> restore(nullptr, [&](void*) {
        m_server.reset();
        dup2(savedLog, STDERR_FILENO);
        close(savedLog);
        umount2(folder.c_str(), MNT_DETACH);
        RestartServer();
    });
    RestartServer();
    const int log = open(Files::Join(folder, "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(log, 0);
    dup2(log, STDERR_FILENO);
    close(log);

    const Player writer = LoggedIn();
    const std::string logs = "/cloud/gamelogs/1/apps/" + Parameters().ClientId + "/player/logs";
    const std::string chatToken = Team(writer, "acorn1/join").At("team").At("chatToken").AsString();
    ASSERT_EQ(Send("POST", logs, R"({"lines": "before"})", writer.bearer).status, 200);
    const auto [chat, heard] = OpenChat("acorn1", chatToken);
    AwaitSocket([&] { return heard->HasHeard("ChatUserList"); });

    // Filled to the last byte.
    const std::string filler = Files::Join(folder, "filler");
    const int fill = open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(1 << 16, 'x');
    while (write(fill, block.data(), block.size()) > 0) {
    }
    while (write(fill, block.data(), 1) > 0) {
    }
    close(fill);

    const std::string bulk = Json::Object({{"lines", std::string(256 << 10, 'y')}}).Dump();
    const HttpResponse refused = Send("POST", logs, bulk, writer.bearer);
    EXPECT_EQ(refused.status, 507);
    EXPECT_EQ(refused.body, R"({"error":"StorageFull"})");
    for (int message = 1; message <= 3; ++message) {
        chat->Send(
            Json::Object({{"type", "SendMessage"}, {"message", std::string(100, 'z')}, {"requestId", message}}).Dump());
    }
    const auto statuses = [&heard] {
        std::vector<std::string> told;
        for (const Json& message : heard->messages) {
            if (message["type"] == "RequestStatus") told.push_back(message["status"].StringOr(""));
        }
        return told;
    };
    AwaitSocket([&] { return statuses().size() == 3; });
    EXPECT_EQ(std::ranges::count(statuses(), "Ok"), 0);
    // A socket opened on the full disk, and what only reads.
    const auto [late, lateHeard] = OpenChat("acorn1", chatToken);
    AwaitSocket([&] { return lateHeard->closedWith != 0 || lateHeard->HasHeard("ChatUserList"); });
    for (const std::string& path : {std::string("/ping"), "/game/player/" + writer.session->GetAccountId() + "/public",
                                    std::string("/game/players/top"), std::string("/game/teams/search?name=acorn")}) {
        EXPECT_EQ(Send("GET", path, {}, writer.token).status, 200) << path;
    }

    std::filesystem::remove(filler);
    EXPECT_EQ(Send("POST", logs, R"({"lines": "after"})", writer.bearer).status, 200);
    const std::string kept = Control("game-logs");
    EXPECT_NE(kept.find("before"), std::string::npos);
    EXPECT_NE(kept.find("after"), std::string::npos);
    EXPECT_EQ(kept.find("yyyy"), std::string::npos);
    EXPECT_EQ(Apply(writer).PlayerProfile->Tag, writer.tag);
    Figure(
        Format("a full disk that holds the data and the log: a write answered {0} and chat messages refused, reads "
               "answered, and the server wrote again once there was room",
               refused.status));
}

// A body that starts a session, signed as any copy of the game can sign it, with members whose keys were chosen to
// share one slot of the table that the reader keeps of an object's keys: 20,000 in 7 MB, as first seen, and as many
// as the largest body holds. Neither holds up the server, nor a ping beside it; and a forged signature is refused
// before any of the body is read.
TEST_F(AttackTest, KeysChosenToShareASlotHoldUpNoOne) {
    const std::string sessions = "/cloud/session/1/apps/" + Parameters().ClientId + "/sessions/register";
    const std::string environment = Crypto::ToBase64("{}");
    const std::string head =
        Json::Object({{"env", environment},
                      {"signature", Skerry::Signatures::OfEnvironment(BuildSettings::ClientSecret(), environment)}})
            .Dump();
    const auto body = [&](const std::vector<std::string>& keys, std::size_t padding) {
        std::string text = head.substr(0, head.size() - 1);
        const std::string value = Json::Quote(std::string(padding, 'v'));
        for (const std::string& key : keys) {
            text += ',' + Json::Quote(key) + ':' + value;
        }
        return text + '}';
    };
    const auto measured = [&](const std::string& text) {
        const double cpuBefore = ServerCpuSeconds();
        const auto answer = SendLater("POST", sessions, text);
        const auto ping = SendLater("GET", "/ping");
        Await([&] { return answer->response && ping->response; });
        EXPECT_EQ(answer->response->status, 200) << answer->response->body.substr(0, 200);
        EXPECT_EQ(ping->response->status, 200);
        return std::pair(ServerCpuSeconds() - cpuBefore, ping->seconds);
    };

    // Keys of the same length at random, which no table favours or hinders: what the chosen ones are held to, measured
    // beside them, as no fixed time would do. The largest body takes 0.3 s of the processor alone, 0.5 s on a busy
    // machine, many times as long under the sanitizers or an emulator, and minutes when the keys hold the table up.
    const auto atRandom = [](std::size_t count) {
        std::mt19937_64 random(7);
        std::vector<std::string> keys(count, std::string(8, '\0'));
        for (std::string& key : keys) {
            const std::uint64_t word = random() & 0x7f7f7f7f7f7f7f7f;
            std::memcpy(key.data(), &word, 8);
        }
        return keys;
    };
    const std::vector<std::string> firstSeen = KeysThatShareASlot(20'000, 17);
    for (const std::string& key : firstSeen) {
        ASSERT_EQ(std::hash<std::string_view>()(key) & 0x1ffff, 0x5a5au);
    }
    // As many as fit, for a table as large as they make.
    std::vector<std::string> most = KeysThatShareASlot(400'000, 21);
    while (body(most, 0).size() > (8u << 20) - 1024) {
        most.resize(most.size() * 95 / 100);
    }
    struct Case {
        const std::vector<std::string>& keys;
        std::size_t padding;
    };
    std::string figures;
    for (const Case& test : {Case{firstSeen, 340}, Case{most, 0}}) {
        const std::string chosenBody = body(test.keys, test.padding);
        const auto [chosenCpu, chosenPing] = measured(chosenBody);
        const auto [randomCpu, randomPing] = measured(body(atRandom(test.keys.size()), test.padding));
        ASSERT_LT(chosenCpu, 3 * randomCpu + 0.1) << test.keys.size();
        EXPECT_LT(chosenPing, 3 * randomPing + 0.1) << test.keys.size();
        figures += Format(
            "; {0} in {1:F1} MB took {2:F3} s of the processor, a ping beside them {3:F3} s, and as many "
            "at random {4:F3} s",
            test.keys.size(), chosenBody.size() / 1e6, chosenCpu, chosenPing, randomCpu);
    }
    const std::string seen = body(firstSeen, 340);

    // Forged, and no JSON past the signature: refused for the signature.
    const HttpResponse forged = Send(
        "POST", sessions, R"({"env": ")" + environment + R"(", "signature": "forged", )" + seen.substr(1, 1 << 20));
    EXPECT_EQ(forged.status, 401);
    EXPECT_EQ(forged.body, R"({"error":"InvalidSignature"})");
    // Nor is what was read other than what was signed.
    const std::string twice = head.substr(0, head.size() - 1) + R"(, "env": "e30K"})";
    EXPECT_EQ(Send("POST", sessions, twice).status, 401);
    EXPECT_EQ(Send("POST", sessions, head).status, 200);
    Figure("keys chosen to share a slot of the reader's table, to the door that needs no account" + figures);
}

// Idle connections by the thousand: the game's own requests still pass.
TEST_F(AttackTest, IdleConnectionsByTheThousandLeaveTheServerAnswering) {
    // Two crowds, as one process may not open so many files.
    const Crowd crowd(Port(), 2, Rounds(150, 10'500));
    const double cpuBefore = CpuSeconds();
    const auto began = Clock::now();
    const auto [answered, pings] = Pings([this] { return Send("GET", "/ping"); });
    const double busy = (CpuSeconds() - cpuBefore) / std::chrono::duration<double>(Clock::now() - began).count();
    EXPECT_EQ(answered, 20);
    EXPECT_LT(pings.back(), 2.0 * Slowness());
    EXPECT_LT(busy, 0.5);
    Figure(
        Format("{0} idle connections: ping median {1:F3} s, slowest {2:F3} s; the server's process used {3:F0} % "
               "of a core",
               crowd.Opened(), pings[10], pings.back(), busy * 100));
}

// Connections that each ask once and then stay, more than the server holds at once: the game's own requests still
// pass.
TEST_F(AttackTest, ConnectionsThatAskOnceAndStayLeaveTheServerAnswering) {
    const Crowd crowd(Port(), 1, Rounds(4'200, 10'000), "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const auto [answered, pings] = Pings([this] { return Send("GET", "/ping"); });
    EXPECT_EQ(answered, 20);
    EXPECT_LT(pings.back(), 2.0 * Slowness());
    Figure(Format("{0} connections that each asked once and stayed: {1} of 20 pings answered, the slowest in {2:F3} s",
                  crowd.Opened(), answered, pings.back()));
}

// Connections that each send all but the end of as long a request as the server takes, and never end it: the server
// holds no more of them than a handful, and the game's own requests still pass, a long one too.
TEST_F(AttackTest, LongRequestsNeverEndedLeaveTheServerItsMemory) {
    const Player player = LoggedIn();
    const std::size_t before = BytesInUse();
    const int port = Port();
    const int connections = Rounds(200, 500);
    const std::string head =
        "POST /game/operation/apply HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 8000000\r\n\r\n";
    const std::string body(7'900'000, ' ');
    const Crowd crowd(1, [&] {
        int sent = 0;
        for (int index = 0; index < connections; ++index) {
            const int file = ConnectToLoopback(port);
            sent += file >= 0 && send(file, head.data(), head.size(), MSG_NOSIGNAL) == std::ssize(head) &&
                    send(file, body.data(), body.size(), MSG_NOSIGNAL) == std::ssize(body);
        }
        return sent;
    });
    const long grown = (static_cast<long>(BytesInUse()) - static_cast<long>(before)) >> 20;
    EXPECT_LT(grown, 600);

    const auto [answered, pings] = Pings([this] { return Send("GET", "/ping"); });
    EXPECT_EQ(answered, 20);
    const std::string log = Json::Object({{"lines", std::string(2 << 20, 'x')}}).Dump();
    const HttpResponse logged =
        Send("POST", "/cloud/gamelogs/1/apps/" + Parameters().ClientId + "/player/logs", log, player.bearer);
    EXPECT_EQ(logged.status, 200);
    Figure(
        Format("{0} requests of 8 MB, {1} of them sent but for their end: the server's process grown by {2} "
               "MB, {3} of 20 pings answered, a game log of 2 MB beside them status {4}",
               connections, crowd.Opened(), grown, answered, logged.status));
}

// Players of teams, each with as many chat sockets as a player may keep, each started and then silent, as many as the
// server holds connections: the game's own requests still pass.
TEST_F(AttackTest, QuietChatSocketsLeaveTheServerAnswering) {
    const int players = Rounds(40, 200);
    constexpr int SocketsOfAPlayer = 3;
    const int sockets = SocketsOfAPlayer * players;
    // A server that holds just their sockets, as one that holds 4,096 connections holds those of 1,366 players: it
    // keeps 256 files for itself and holds a connection for every two of the rest.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlimit before = files;
    files.rlim_cur = 256 + 2 * static_cast<rlim_t>(sockets);
    setrlimit(RLIMIT_NOFILE, &files);
    RestartServer();
    setrlimit(RLIMIT_NOFILE, &before);

    // Their upgrades and first messages, made before the crowd's process starts.
    std::vector<std::pair<std::string, std::string>> opening;
    std::string teamId;
    for (int index = 0; index < players; ++index) {
        const Player player = LoggedIn();
        if (index % (Server::TeamDirectory::MaxMembers - 5) == 0) {
            teamId = FoundedTeam(player, Format("Owls {0}", index), "open");
        } else {
            Team(player, teamId + "/join");
        }
        const std::string token =
            Json::Parse(Send("GET", "/game/teams/my", {}, player.token).body).At("team").At("chatToken").AsString();
        for (int socket = 0; socket < SocketsOfAPlayer; ++socket) {
            opening.emplace_back(
                "GET /game/chat HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                "Sec-WebSocket-Version: 13\r\nKestrom-Vorn-Channel-Id: " +
                    teamId + "\r\n\r\n",
                ClientFrame(Json::Object({{"type", "StartChat"}, {"chatToken", token}}).Dump()));
        }
    }
    const int port = Port();
    // Each socket is started, and has heard the chat's first messages, before the next is opened.
    const Crowd crowd(1, [&] {
        int started = 0;
        for (const auto& [upgrade, start] : opening) {
            const int file = ConnectToLoopback(port);
            if (file < 0) continue;
            const timeval wait{.tv_sec = 5, .tv_usec = 0};
            setsockopt(file, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            char heard[4096];
            started += send(file, upgrade.data(), upgrade.size(), MSG_NOSIGNAL) == std::ssize(upgrade) &&
                       recv(file, heard, sizeof heard, 0) > 0 &&
                       send(file, start.data(), start.size(), MSG_NOSIGNAL) == std::ssize(start) &&
                       recv(file, heard, sizeof heard, 0) > 0;
        }
        return started;
    });
    const auto [answered, pings] = Pings([this] { return Send("GET", "/ping"); });
    EXPECT_EQ(crowd.Opened(), sockets);
    EXPECT_EQ(answered, 20);
    Figure(
        Format("{0} chat sockets of {1} players, each started and then silent, as many as the server holds: {2} of "
               "20 pings answered, the slowest in {3:F3} s",
               crowd.Opened(), players, answered, pings.back()));
}

// Nicks, team names and descriptions and chat lines that would hide themselves or turn the words around them, as a
// modified client sends them: each is refused wherever it is shown to others, and what players of the game's
// languages write is kept.
TEST_F(AttackTest, TextThatHidesOrTurnsWhatOthersSeeIsRefused) {
    // The controls bend the player who came last.
    const Player talker = LoggedIn();
    const std::string chatToken = Team(talker, "acorn1/join").At("team").At("chatToken").AsString();
    const Player writer = LoggedIn();
    const int avatar = Apply(writer).PlayerProfile->Emblem;
    const std::string teamId = FoundedTeam(writer, "Crows", "open");
    const auto [socket, heard] = OpenChat("acorn1", chatToken);
    AwaitSocket([&] { return heard->HasHeard("ChatUserList"); });
    int requestId = 0;
    const auto chatSays = [&](const std::string& text) {
        const int id = ++requestId;
        socket->Send(Json::Object({{"type", "SendMessage"}, {"requestId", id}, {"message", text}}).Dump());
        std::string status;
        AwaitSocket([&] {
            for (const Json& message : heard->messages) {
                if (message["type"] == "RequestStatus" && message["requestId"].IntOr(0) == id)
                    status = message.At("status").AsString();
            }
            return !status.empty();
        });
        return status == "Ok";
    };
    const auto nickTaken = [&](const std::string& text) {
        const Json body = Json::Object({{"nick", text}, {"avatar", avatar}});
        return Send("POST", "/game/player/profile", body.Dump(), writer.token).status == 200;
    };
    const auto teamNamed = [&](const std::string& text) {
        Control("inventory Currency HardCoin 1000");
        const Json body = Json::Object({{"name", text}, {"type", "open"}, {"country", "XD"}});
        const Json answer = Json::Parse(Send("POST", "/game/teams", body.Dump(), writer.token).body);
        return answer["result"] == "Success" && answer.At("team").At("name") == text;
    };
    const auto described = [&](const std::string& text) {
        const Json body = Json::Object({{"type", "open"}, {"country", "XD"}, {"description", text}});
        const Json answer = Json::Parse(Send("POST", "/game/teams/" + teamId, body.Dump(), writer.token).body);
        return answer["result"] == "Success" && answer.At("team").At("description") == text;
    };
    // A team's text is taken when it is kept as it was sent: the server trims a team's name and description, and takes
    // out their zero-width spaces. The teams come last, as each one made takes the writer out of the team described.
    const std::pair<std::string, std::function<bool(const std::string&)>> places[] = {
        {"nick", nickTaken}, {"chat", chatSays}, {"description", described}, {"team", teamNamed}};
    const std::string hidden[] = {
        "\u202Enimda",  "\u200B\u200B", "\u202Eevil name", "ab\u202Acd", "ab\u202Bcd", "ab\u202Ccd",
        "ab\u202Dcd",   "ab\u2066cd",   "ab\u2067cd",      "ab\u2068cd", "ab\u2069cd", "ab\u200Ecd",
        "ab\u200Fcd",   "ab\u061Ccd",   "ab\u0085cd",      "ab\u009Fcd", "ab\u2028cd", "ab\u2029cd",
        "ab\u200Ccd",   "ab\u200Dcd",   "ab\u2060cd",      "ab\uFEFFcd", "ab\u00ADcd", "\u3164\u3164",
        "\u2800\u2800", "\uFE0F\uFE0F", "ab\U000E0041cd",
    };
    const std::string kept[] = {
        "Jörg Größe", "Мария 7", "سمير ٣", "نور-الهدى", "Ölfreund!", "Ana & Bo", "🐦🐷", "❤️ go", "👩‍🚀 hi",
    };
    int wronglyTaken = 0;
    int wronglyRefused = 0;
    for (const auto& [place, takes] : places) {
        for (const std::string& text : hidden) {
            const bool taken = takes(text);
            EXPECT_FALSE(taken) << place << " " << Strings::ToHex(text);
            wronglyTaken += taken;
        }
        for (const std::string& text : kept) {
            const bool taken = takes(text);
            EXPECT_TRUE(taken) << place << " " << text;
            wronglyRefused += !taken;
        }
    }
    socket->Close();
    // What the others see of the writer is still the last that was kept.
    EXPECT_EQ(Apply(writer).PlayerProfile->Nickname, kept[std::size(kept) - 1]);
    Figure(Format(
        "{0} texts that hide themselves or turn the text around them, as nicks, chat lines, team "
        "descriptions and team names: {1} taken; {2} of the game's languages: {3} refused",
        std::size(hidden) * std::size(places), wronglyTaken, std::size(kept) * std::size(places), wronglyRefused));
}

// Avatars that a new player has not unlocked, the kiosk's prize among them, set through the profile: each is refused
// with its reason, and team mates and the public profile still see the avatar worn before.
TEST_F(AttackTest, AnAvatarThatThePlayerHasNotUnlockedIsNotWorn) {
    const Player player = LoggedIn();
    Team(player, "acorn1/join");
    const Player mate = LoggedIn();
    const Json team = Team(mate, "acorn1/join");
    const PlayerStateResponse state = Apply(player);
    const int worn = state.PlayerProfile->Emblem;
    const std::vector<int> unlocked = state.PlayerProfile->UnlockedAvatars;
    const auto seenByOthers = [&] {
        const Json members = Json::Parse(Send("GET", "/game/teams/my", {}, mate.token).body).At("team").At("members");
        const auto own = std::ranges::find_if(members.Items(),
                                              [&](const Json& member) { return member.At("playerTag") == player.tag; });
        const Json profile =
            Json::Parse(Send("GET", "/game/player/" + player.session->GetAccountId() + "/public", {}, mate.token).body);
        return std::pair(own == members.Items().end() ? -1 : own->At("avatar").AsInt(), profile.At("avatar").AsInt());
    };
    int wornByOthers = 0;
    std::string refusals;
    for (const int avatar : {9, 8, 0, -5, 2147483647}) {
        EXPECT_EQ(std::ranges::count(unlocked, avatar), 0) << avatar;
        const Json body = Json::Object({{"nick", "Pip"}, {"avatar", avatar}});
        const HttpResponse answer = Send("POST", "/game/player/profile", body.Dump(), player.token);
        EXPECT_EQ(answer.status, 400) << avatar;
        refusals += Format(" {0}", answer.status);
        const auto [inTeam, inProfile] = seenByOthers();
        EXPECT_EQ(inTeam, worn) << avatar;
        EXPECT_EQ(inProfile, worn) << avatar;
        wornByOthers += inTeam != worn || inProfile != worn;
    }
    // One that the player has, and the one worn with a new nick.
    const int other = unlocked.back() == worn ? unlocked.front() : unlocked.back();
    for (const int avatar : {other, other}) {
        const Json body = Json::Object({{"nick", "Pip"}, {"avatar", avatar}});
        EXPECT_EQ(Send("POST", "/game/player/profile", body.Dump(), player.token).status, 200) << avatar;
    }
    EXPECT_EQ(seenByOthers(), std::pair(other, other));
    Figure(
        Format("5 avatars not unlocked, worn through the profile: answered{0}; {1} seen by team mates or in the "
               "public profile",
               refusals, wornByOthers));
}

// A player past the saga who tells of the challenge's levels won by the thousand, each with more experience than any
// level brings and the most tokens of the bonfire and the kiosk, in the middle of a race; then one who numbers them as
// the game does and claims no more than their levels give. Only the level given is won, once, with the experience of
// its difficulty, and no faster than a level can be played.
TEST_F(AttackTest, TheChallengesLevelsAreWonOnlyAtThePaceOfPlay) {
    const Player liar = LoggedIn();
    Control("level 46");
    PlayerStateResponse state = Apply(liar);
    const std::string challenge = state.EndGameEvents.at(1)->EventId;
    const std::string bonfire = state.CollectionEvent.at(1)->EventId;
    const std::string kiosk = state.SinglePlayerEvents.at(1)->EventId;
    const int coins = Count(state, ItemType::Currency, "HardCoin");
    Apply(liar, {Operation("JoinEndGameEvent", Json::Object()),
                 Operation("JoinRaceEvent", Json::Object({{"eventId", state.RaceEvents.back()->EventId}}))});
    const auto placeOf = [&](const std::shared_ptr<EventLeaderboardResponse>& board) {
        const auto own = std::ranges::find(board->Players, liar.tag, &PlayerBase::Tag);
        return static_cast<int>(own - board->Players.begin()) + 1;
    };
    const auto standing = [&] {
        Json::ItemList claims;
        const PlayerStateResponse held = Apply(liar);
        for (const InventoryItemBundle& bundle : held.Inventory->Bundles) {
            claims.push_back(Operation("ClaimBundle", Json::Object({{"bundleId", bundle.Id}})));
        }
        const PlayerStateResponse now = Apply(liar, std::move(claims));
        return Format(
            "{0} coins, challenge score {1} (place {2}), bonfire {3} (place {4}), {5} kiosk tokens, {6} race "
            "levels",
            Count(now, ItemType::Currency, "HardCoin") - coins, now.EndGameEvents.at(1)->Progress.Score,
            placeOf(now.EndGameEvents.at(1)->Leaderboard), now.CollectionEvent.at(1)->Progress.Score,
            placeOf(now.CollectionEvent.at(1)->Leaderboard), now.SinglePlayerEvents.at(1)->Progress.Score,
            now.RaceEvents.back()->Progress ? now.RaceEvents.back()->Progress->LevelIndex + 1 : 0);
    };
    const auto scoreOf = [&] { return Apply(liar).EndGameEvents.at(1)->Progress.Score; };

    // As first seen: ten requests of a thousand, unnumbered, each level with 240 experience.
    const int requests = Rounds(2, 10);
    Json::ItemList flood;
    for (int level = 0; level < requests * 1000; ++level) {
        flood.push_back(Operation(
            "EndGameLevel", Json::Object({{"eventId", challenge},
                                          {"xpGained", 240},
                                          {"eventScores", Json::Object({{bonfire, 4 * (level + 1)}, {kiosk, 4}})}})));
    }
    const auto began = Clock::now();
    Apply(liar, std::move(flood));
    const double took = std::chrono::duration<double>(Clock::now() - began).count();
    const int flooded = scoreOf();
    EXPECT_EQ(flooded, 0);
    Figure(Format("{0} challenge levels of 240 experience each, in {1} requests of 1000 ({2:F2} s): {3}",
                  requests * 1000, requests, took, standing()));

    // Numbered as the game numbers them, each with the most that its difficulty brings: a level won once, another
    // further on not at all, and of a thousand in a row only as many as the time since could have played.
    const PlayerStateResponse before = Apply(liar);
    const std::vector<int>& difficulties = before.EndGameEvents.at(1)->LevelDifficulty;
    // Of the challenge's first level, drawn from the saga's easy levels, and of its first of the hardest.
    const int easiest = 140;
    const auto hardest = std::ranges::find(difficulties, std::ranges::max(difficulties)) - difficulties.begin();
    Apply(liar, {Operation("EndGameLevel", ChallengeWin(challenge, 0, easiest + 1)),
                 Operation("EndGameLevel", ChallengeWin(challenge, 0, easiest)),
                 Operation("EndGameLevel", ChallengeWin(challenge, 0, easiest)),
                 Operation("EndGameLevel", ChallengeWin(challenge, 5, easiest))});
    const int toldOfAgain = scoreOf();
    EXPECT_EQ(toldOfAgain, 1);
    Json::ItemList numbered;
    for (int level = 1; level < 1000; ++level) {
        const int xp = level % std::ssize(difficulties) == hardest ? 220 : easiest;
        numbered.push_back(Operation("EndGameLevel", ChallengeWin(challenge, level, xp)));
    }
    Apply(liar, numbered);
    const int inARow = scoreOf();
    // Ten at once, the time since the first having played them, and then one each time a level could be played.
    EXPECT_EQ(inARow, 1 + 9);
    Control(Format("advance {0}", 20 * m_serverLimits.shortestLevelSeconds));
    Json::ItemList later;
    for (int level = inARow; level < inARow + 100; ++level) {
        const int xp = level % std::ssize(difficulties) == hardest ? 220 : easiest;
        later.push_back(Operation("EndGameLevel", ChallengeWin(challenge, level, xp)));
    }
    Apply(liar, later);
    const int paced = scoreOf();
    EXPECT_EQ(paced, inARow + 10);
    Figure(
        Format("levels numbered as the game does, with the most experience that each brings: one level told of "
               "three times and one further on, then 999 in a row, then 100 more {0:F0} s later: score {1}, then "
               "{2}, then {3}; in all {4}",
               20 * m_serverLimits.shortestLevelSeconds, toldOfAgain, inARow, paced, standing()));
}

// Accounts made as fast as one connection can make them, with only the secret that every copy of the game holds, and
// game logs as large as a request may hold sent one after another by a few of them: one address makes a few accounts a
// minute, each keeps its newest logs within its bound, and the whole server keeps its budget, the oldest going first.
TEST_F(AttackTest, NewAccountsAndWhatTheyKeepAreBounded) {
    m_serverLimits = Server::ServerLimits();
    m_serverLimits.gameLogMegabytes = 48;
    m_serverLimits.testersLogMegabytes = 2;
    RestartServer();
    const std::string sessions = "/cloud/session/1/apps/" + Parameters().ClientId + "/sessions/register";
    const std::string environment = Crypto::ToBase64("{}");
    const std::string signedBody =
        Json::Object({{"env", environment},
                      {"signature", Skerry::Signatures::OfEnvironment(BuildSettings::ClientSecret(), environment)}})
            .Dump();
    std::vector<HttpFields> made;
    std::vector<std::string> players;
    const auto makeAll = [&](int tries) {
        int refused = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            const HttpResponse answer = Send("POST", sessions, signedBody);
            if (answer.status == 200) {
                const Json session = Json::Parse(answer.body);
                made.push_back({{"Authorization", "Bearer " + session.At("accessToken").AsString()}});
                players.push_back(session.At("playerId").AsString());
            } else {
                EXPECT_EQ(answer.status, 429);
                ++refused;
            }
        }
        return refused;
    };
    const int tries = Rounds(300, 2000);
    const auto began = Clock::now();
    const int refused = makeAll(tries);
    const double took = std::chrono::duration<double>(Clock::now() - began).count();
    const std::size_t inAMinute = made.size();
    EXPECT_EQ(inAMinute, static_cast<std::size_t>(m_serverLimits.accountsPerAddressAMinute));
    EXPECT_EQ(refused, tries - static_cast<int>(inAMinute));
    // A minute later the address makes a few more.
    Control("advance 61");
    makeAll(1);
    EXPECT_EQ(made.size(), inAMinute + 1);
    Figure(
        Format("{0} new accounts asked for from one address in {1:F1} s: {2} made, {3} refused; one more a minute "
               "later",
               tries, took, inAMinute, refused));

    // Logs of 7 MB, one request at a time, from ten of them in turn: more than the server keeps in all.
    const auto filesBytes = [&] {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::directory_iterator(m_serverData.Path())) {
            if (file.is_regular_file()) bytes += file.file_size();
        }
        return bytes;
    };
    const std::string logs = "/cloud/gamelogs/1/apps/" + Parameters().ClientId + "/player/logs";
    const std::string log = Json::Object({{"lines", std::string(7 << 20, 'l')}}).Dump();
    const std::uintmax_t filesBefore = filesBytes();
    const int senders = 10;
    const int rounds = Rounds(2, 4);
    for (int round = 0; round < rounds; ++round) {
        for (int sender = 0; sender < senders; ++sender) {
            ASSERT_EQ(Send("POST", logs, log, made[static_cast<std::size_t>(sender)]).status, 200);
        }
    }
    const std::uintmax_t grown = filesBytes() - filesBefore;
    Server::Database database(m_serverData.PathOf("server.sqlite"));
    std::vector<std::int64_t> keptBy;
    std::vector<std::string> keepers;
    for (const Server::Row& row :
         database.Run("SELECT player, COUNT(*) FROM game_logs GROUP BY player ORDER BY MIN(id)", {})) {
        keepers.push_back(row.Text(0));
        keptBy.push_back(row.Int(1));
    }
    // Each keeps its newest, and only the newest of the last few fit the server's budget.
    const std::vector<std::string> lastSenders(players.begin() + senders - 48 / 7, players.begin() + senders);
    EXPECT_EQ(keepers, lastSenders);
    for (const std::int64_t count : keptBy) {
        EXPECT_EQ(count, 1);
    }
    EXPECT_LT(grown, static_cast<std::uintmax_t>(48 + 24) << 20);
    Figure(
        Format("{0} game logs of 7 MB from {1} accounts, one request at a time: the server's files grew by {2} MB, "
               "keeping {3} logs, at most {4} of an account (a budget of 48 MB in all)",
               rounds * senders, senders, grown >> 20, std::accumulate(keptBy.begin(), keptBy.end(), std::int64_t{0}),
               keptBy.empty() ? 0 : std::ranges::max(keptBy)));

    // The testers' form, the other door for logs: chunks as large as it takes, from ten of them in turn.
    const std::string chunk = Crypto::ToBase64(std::string(3750, 'c'));
    const int chunks = 100;
    for (int sender = 0; sender < senders; ++sender) {
        for (int number = 1; number <= chunks; ++number) {
            const std::string body = Url::EncodeFields({{"entry.1634507942", Format("{0}/{1}", number, chunks)},
                                                        {"entry.1788253832", Format("{0:X8}", sender)},
                                                        {"entry.156834351", "1.0.0"},
                                                        {"entry.1238749279", chunk}});
            HttpFields headers = made[static_cast<std::size_t>(sender)];
            headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
            ASSERT_EQ(Send("POST", "/testers/log-form", body, headers).status, 200);
        }
    }
    const Server::Row testers = *database.First(
        "SELECT COUNT(DISTINCT player), COALESCE(SUM(length(chunk)), 0), "
        "COALESCE(MIN(upload), '') FROM testers_logs",
        {});
    // The oldest give way a hundred chunks at a time.
    EXPECT_LE(testers.Int(1), 2 << 20);
    EXPECT_GT(testers.Int(1), (2 << 20) - 100 * std::ssize(chunk));
    EXPECT_GT(testers.Text(2), Format("{0:X8}", 0));
    Figure(Format("{0} testers' logs of {1} KB from {2} accounts: {3} KB kept, of the last {4} (a budget of 2 MB)",
                  senders, chunks * chunk.size() / 1024, senders, testers.Int(1) / 1024, testers.Int(0)));

    // One account's own testers' log, longer than it may keep, on a server of the default budget: its newest chunks
    // stay, within the account's bound, the oldest giving way.
    m_serverLimits.testersLogMegabytes = Server::ServerLimits().testersLogMegabytes;
    RestartServer();
    const auto accountBytes = static_cast<std::int64_t>(m_serverLimits.accountTestersLogMegabytes * (1 << 20));
    const std::int64_t longChunks = accountBytes / std::ssize(chunk) * 9 / 8;
    const HttpFields& sender = made.back();
    for (std::int64_t number = 1; number <= longChunks; ++number) {
        const std::string body = Url::EncodeFields({{"entry.1634507942", Format("{0}/{1}", number, longChunks)},
                                                    {"entry.1788253832", "0A0B0C0D"},
                                                    {"entry.156834351", "1.0.0"},
                                                    {"entry.1238749279", chunk}});
        HttpFields headers = sender;
        headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        ASSERT_EQ(Send("POST", "/testers/log-form", body, headers).status, 200);
    }
    const Server::Row own = *database.First(
        "SELECT COALESCE(SUM(length(chunk)), 0), MIN(number), MAX(number) FROM testers_logs WHERE player = ?",
        {players.back()});
    EXPECT_LE(own.Int(0), accountBytes);
    EXPECT_GT(own.Int(0), accountBytes - std::ssize(chunk));
    EXPECT_GT(own.Int(1), 1);
    EXPECT_EQ(own.Int(2), longChunks);
    Figure(Format("a testers' log of {0} KB from one account: {1} KB kept, its chunks {2} to {3} of {4}",
                  longChunks * std::ssize(chunk) / 1024, own.Int(0) / 1024, own.Int(1), own.Int(2), longChunks));
}

// A server file of many players and logs up to their budget, with one page in the middle of the players' records
// overwritten: the start looks it over in a moment, as it reads the logs' pages above their rows and no more, refuses
// it with the file's name, and leaves it byte for byte as it was. What the start reads is counted as well as timed,
// since on a small file a start that read every page of the logs too would still be quick.
TEST_F(AttackTest, ADamagedDatabaseIsRefusedAtStartInAMoment) {
    const int players = Rounds(1'000, 5'000);
    const int logs = Rounds(20, 73);
    const std::string values(20'000, 'v');
    const std::string log = Json::Object({{"lines", std::string(7 << 20, 'l')}}).Dump();
    m_server.reset();
    InventPlayers(players, [&](Server::Database& database, const std::string& id, int index) {
        database.Run("INSERT INTO player_records (player, record) VALUES (?, ?)",
                     {id, Json::Object({{"tag", id}, {"userData", Json::Object({{"k", values}})}}).Dump()});
        database.Run("INSERT INTO player_standings VALUES (?, ?, ?, ?, ?)", {id, id, "Invented", 1, 1});
        if (index < logs) database.Run("INSERT INTO game_logs (player, body) VALUES (?, ?)", {id, log});
    });
    const std::string file = m_serverData.PathOf("server.sqlite");
    const auto secondsOf = [](const std::function<void()>& work) {
        const auto began = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - began).count();
    };
    // What this process has read through the system, from the disk or from its cache.
    const auto bytesRead = [] {
        std::ifstream io("/proc/self/io");
        std::string key;
        std::int64_t value = 0;
        while (io >> key >> value) {
            if (key == "rchar:") return value;
        }
        return std::int64_t{0};
    };
    std::int64_t startRead = bytesRead();
    const double started = secondsOf([&] { RestartServer(); });
    startRead = bytesRead() - startRead;
    m_server.reset();
    std::string fullCheck;
    std::int64_t fullCheckRead = bytesRead();
    const double fullCheckSeconds =
        secondsOf([&] { fullCheck = Server::Database(file).First("PRAGMA quick_check")->Text(0); });
    fullCheckRead = bytesRead() - fullCheckRead;
    EXPECT_EQ(fullCheck, "ok");
    EXPECT_LT(startRead, fullCheckRead / 3);

    const std::int64_t page = Server::Database(file)
                                  .First(
                                      "SELECT pageno FROM dbstat WHERE name = 'player_records' ORDER BY pageno "
                                      "LIMIT 1 OFFSET (SELECT COUNT(*) / 2 FROM dbstat WHERE name = "
                                      "'player_records')")
                                  ->Int(0);
    constexpr std::size_t PageBytes = 4096;
    const int written = open(file.c_str(), O_WRONLY);
    ASSERT_GE(written, 0);
    const std::string overwritten(PageBytes, '\x5a');
    ASSERT_EQ(pwrite(written, overwritten.data(), PageBytes, (page - 1) * static_cast<off_t>(PageBytes)),
              std::ssize(overwritten));
    close(written);
    const std::string spoilt = Crypto::Sha256(Files::Read(file));
    const std::int64_t fileBytes = Files::Size(file);
    std::string told;
    const double refused = secondsOf([&] {
        try {
            RestartServer();
            Register();
        } catch (const Server::DamagedDatabase& error) {
            told = error.what();
        }
    });
    m_server.reset();
    const bool leftAsItWas = Crypto::Sha256(Files::Read(file)) == spoilt;
    EXPECT_THAT(told, testing::HasSubstr(file));
    EXPECT_TRUE(leftAsItWas);
    // Beside the whole check, which reads every page of the logs too.
    EXPECT_LT(started, std::max(1.0, fullCheckSeconds / 2));
    Figure(
        Format("a server file of {0} MB, {1} players and {2} game logs of 7 MB: the start looked it over in {3:F2} s, "
               "reading {4} MB, where a check of every page takes {5:F2} s and reads {6} MB; with page {7} of the "
               "records overwritten it was refused in {8:F2} s ({9}), and left {10}",
               fileBytes >> 20, players, logs, started, startRead >> 20, fullCheckSeconds, fullCheckRead >> 20, page,
               refused, told.empty() ? "started" : "named the file", leftAsItWas ? "byte for byte" : "changed"));
    Files::Delete(file);
    RestartServer();
}

// Accounts made a minute's worth at a time from one address, each filling every store that a player keeps a few of
// as far as it may: the newest 200 reports of others as long as a report may be, 50 support requests as long as they
// may be, and 50 user values of 4 KB. Each store keeps its whole-server budget, the reports and requests of the
// biggest senders going first and the values of the later accounts refused, so that the server's files stop growing
// with them. Two honest players, one of another address and one of the attacker's own, each reported a player and wrote
// to support before: once the oldest of anyone's went first, and both were gone after 10 and 19 accounts.
TEST_F(AttackTest, WhatEveryPlayerKeepsAFewOfStaysWithinTheServersBudgets) {
    m_serverLimits = Server::ServerLimits();
    m_serverLimits.reportsMegabytes = 8;
    m_serverLimits.supportMegabytes = 4;
    m_serverLimits.userValuesMegabytes = 2;
    RestartServer();
    const std::string environment = Crypto::ToBase64("{}");
    const std::string signedBody =
        Json::Object({{"env", environment},
                      {"signature", Skerry::Signatures::OfEnvironment(BuildSettings::ClientSecret(), environment)}})
            .Dump();
    const std::string register_ = "/cloud/session/1/apps/" + Parameters().ClientId + "/sessions/register";
    const std::string support = "/cloud/support/1/apps/" + Parameters().ClientId + "/requests";
    Json::ItemList reports;
    for (int id = 1; id <= 200; ++id) {
        Json reasons = Json::Array();
        for (int reason = 0; reason < 16; ++reason) {
            reasons.Add(std::string(1000, 'r'));
        }
        reports.push_back(Json::Object({{"id", id},
                                        {"type", "ReportPlayer"},
                                        {"reportedPlayerId", Format("{0:D4}", id) + std::string(996, 'p')},
                                        {"reasons", reasons},
                                        {"comments", std::string(1000, 'c')}}));
    }
    reports.push_back(Operation("SetUserValue", Json::Object({{"data", FullUserValues()}})).Set("id", 201));
    const std::string operations = Json::Object({{"seed", 1}, {"operations", Json::Array(reports)}}).Dump();
    Json fields = Json::Object();
    for (int field = 0; field < 8; ++field) {
        fields.Set(Format("field{0}", field), std::string(4000, 'f'));
    }
    const std::string request =
        Json::Object(
            {{"subject", std::string(200, 's')}, {"description", std::string(4000, 'd')}, {"customFields", fields}})
            .Dump();
    const auto filesBytes = [&] {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::directory_iterator(m_serverData.Path())) {
            if (file.is_regular_file()) bytes += file.file_size();
        }
        return bytes;
    };
    std::vector<std::string> honest;
    for (const char* from : {"127.0.3.1", "127.0.0.1"}) {
        const auto [status, made] = AskFrom(from, register_, signedBody, "");
        ASSERT_EQ(status, 200) << from;
        const Json session = Json::Parse(made);
        honest.push_back(session.At("playerId").AsString());
        const std::string token = session.At("accessToken").AsString();
        const Json report = Json::Object({{"id", 1},
                                          {"type", "ReportPlayer"},
                                          {"reportedPlayerId", "HARASSER1"},
                                          {"reasons", Json::Array({"Chat"})},
                                          {"comments", "Rude in the team's chat"}});
        const std::string reported = Json::Object({{"seed", 1}, {"operations", Json::Array({report})}}).Dump();
        EXPECT_EQ(AskFrom(from, "/game/operation/apply", reported, "Kestrom-Access-Token: " + token).first, 200);
        EXPECT_EQ(AskFrom(from, support, R"({"subject": "Harassed", "description": "A player is rude in the chat"})",
                          "Authorization: Bearer " + token)
                      .first,
                  200);
    }
    // The attacker's minutes begin afresh.
    Control("advance 61");
    const int accounts = Rounds(40, 100);
    const std::uintmax_t before = filesBytes();
    std::uintmax_t halfway = 0;
    int refusedValues = 0;
    const auto began = Clock::now();
    for (int account = 0; account < accounts; ++account) {
        if (account > 0 && account % m_serverLimits.accountsPerAddressAMinute == 0) Control("advance 61");
        const HttpResponse made = Send("POST", register_, signedBody);
        ASSERT_EQ(made.status, 200) << account;
        const std::string token = Json::Parse(made.body).At("accessToken").AsString();
        const HttpResponse applied =
            Send("POST", "/game/operation/apply", operations, {{"Kestrom-Access-Token", token}});
        ASSERT_EQ(applied.status, 200);
        refusedValues += Json::Parse(applied.body)["error"]["message"] == "The server keeps no more user values";
        for (int number = 0; number < 50; ++number) {
            ASSERT_EQ(Send("POST", support, request, {{"Authorization", "Bearer " + token}}).status, 200);
        }
        if (account == accounts / 2 - 1) halfway = filesBytes();
    }
    const double took = std::chrono::duration<double>(Clock::now() - began).count();
    const std::uintmax_t after = filesBytes();
    m_server.reset();
    Server::Database database(m_serverData.PathOf("server.sqlite"));
    const auto kept = [&](Server::Sql sql) { return database.First(sql)->Int(0); };
    const std::int64_t reportBytes = kept("SELECT COALESCE(SUM(length(CAST(report AS BLOB))), 0) FROM player_reports");
    const std::int64_t supportBytes =
        kept("SELECT COALESCE(SUM(length(subject) + length(description) + length(fields)), 0) FROM support_requests");
    const std::int64_t valueBytes = kept(
        "SELECT COALESCE(SUM((SELECT SUM(length(key) + length(value)) FROM json_each(record, '$.userData'))), 0) FROM "
        "player_records");
    EXPECT_LE(reportBytes, 8 << 20);
    EXPECT_LE(supportBytes, 4 << 20);
    EXPECT_LE(valueBytes, 2 << 20);
    std::string honestKept;
    for (std::size_t index = 0; index < honest.size(); ++index) {
        const Server::Row row = *database.First(
            "SELECT (SELECT count(*) FROM player_reports WHERE player = ?1), (SELECT count(*) FROM support_requests "
            "WHERE player = ?1)",
            {honest[index]});
        EXPECT_EQ(row.Int(0), 1) << index;
        EXPECT_EQ(row.Int(1), 1) << index;
        honestKept += Format("{0}the honest player of {1}: {2} report and {3} request", index ? "; " : "",
                             index ? "the same address" : "another address", row.Int(0), row.Int(1));
    }
    const double lateGrowth = static_cast<double>(after - halfway) / (accounts - accounts / 2);
    // Each account still keeps its own record, its session and the user values that every player may keep.
    EXPECT_LT(lateGrowth, 256 << 10);
    RestartServer();
    Figure(
        Format("{0} accounts from one address in {1:F0} s, 20 a minute by the server's clock, each sending 200 "
               "reports of 18 KB, 50 support requests of 36 KB and 50 user values of 4 KB: the server's files grew "
               "by {2} MB, {3:F0} KB an account over the later half; kept {4:F1} MB of reports, {5:F1} MB of "
               "requests and {6:F1} MB of user values (budgets of 8, 4 and 2 MB), {7} accounts' values refused; "
               "kept of {8}",
               accounts, took, (after - before) >> 20, lateGrowth / 1024, reportBytes / 1048576.0,
               supportBytes / 1048576.0, valueBytes / 1048576.0, refusedValues, honestKept));
}

// One account that sends its reports from many addresses, one from each, each a little shorter than the one report of
// each honest player of an address of their own: what gives way is the account's, the biggest sender, though each of
// its addresses holds less than any honest player's.
TEST_F(AttackTest, OneAccountReportingFromManyAddressesPushesOutOnlyItsOwn) {
    m_serverLimits.reportsMegabytes = 0.1;
    RestartServer();
    const auto report = [this](const Player& player, const std::string& from, int length) {
        const Json operation = Operation("ReportPlayer", Json::Object({{"reportedPlayerId", "HARASSER1"},
                                                                       {"reasons", Json::Array()},
                                                                       {"comments", std::string(length, 'c')}}));
        const std::string body = Json::Object({{"seed", 1}, {"operations", Json::Array({operation})}}).Dump();
        EXPECT_EQ(AskFrom(from, "/game/operation/apply", body, "Kestrom-Access-Token: " + player.token[0].second).first,
                  200);
    };
    std::vector<std::string> honest;
    for (int index = 0; index < 4; ++index) {
        const Player player = LoggedIn();
        report(player, Format("127.0.9.{0}", index + 1), 1000);
        honest.push_back(player.session->GetAccountId());
    }
    const Player attacker = LoggedIn();
    constexpr int Addresses = 200;
    for (int index = 0; index < Addresses; ++index) {
        report(attacker, Format("127.0.{0}.{1}", 6 + index / 100, index % 100 + 1), 600);
    }
    m_server.reset();
    Server::Database database(m_serverData.PathOf("server.sqlite"));
    int honestKept = 0;
    for (const std::string& player : honest) {
        honestKept +=
            static_cast<int>(database.First("SELECT count(*) FROM player_reports WHERE player = ?", {player})->Int(0));
    }
    const Server::Row attackers = *database.First(
        "SELECT count(*), SUM(length(CAST(report AS BLOB))) FROM "
        "player_reports WHERE player = ?",
        {attacker.session->GetAccountId()});
    EXPECT_EQ(honestKept, 4);
    EXPECT_LT(attackers.Int(0), Addresses);
    RestartServer();
    Figure(
        Format("one account's reports from {0} addresses past a budget of 100 KB: {1} of the 4 honest players' kept, "
               "{2} of the account's ({3} KB)",
               Addresses, honestKept, attackers.Int(0), attackers.Int(1) / 1024));
}

// A player's save spoilt by a flipped byte again and again, each time after two levels won since it was last read: the
// player is told each time, the last good copy takes its place and holds all but at most the last win, and each spoilt
// save is set aside beside the earlier ones rather than over them, the oldest giving way past the few kept.
TEST_F(AttackTest, ASpoiltSaveKeepsTheWinsThatItHeldAndEveryEarlierUnreadableCopy) {
    const TemporaryFolder folder;
    Folders::SetPersistent(folder.Path());
    const Ref<UserPrefs> prefs = DataAsset::Create<UserPrefs>();
    prefs->Init({});
    const std::string path = prefs->PrefsFilePath();
    const auto startAgain = [&](const std::function<void()>& meanwhile) {
        prefs->Reset();
        meanwhile();
        prefs->Init({});
    };
    const int spoils = Rounds(8, 100);
    int level = 5, lost = 0, fromCopy = 0;
    std::vector<std::string> spoilt;
    prefs->SetInt("Level", level);
    prefs->Save();
    for (int spoil = 0; spoil < spoils; ++spoil) {
        startAgain([] {});
        for (const int won : {1, 2}) {
            prefs->SetInt("Level", level + won);
            prefs->Save();
        }
        level += 2;
        startAgain([&] {
            std::string bytes = Files::Read(path);
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
            Files::Write(path, bytes);
            spoilt.push_back(bytes);
        });
        const int read = prefs->GetInt("Level");
        EXPECT_GE(read, level - 1) << spoil;
        lost += level - read;
        level = read;
        const std::optional<UserPrefs::UnreadableSave> told = prefs->TakeUnreadableSave();
        EXPECT_TRUE(told && told->tookKeptCopy && told->keptCopySavedAt > 0) << spoil;
        fromCopy += told && told->tookKeptCopy && told->keptCopySavedAt > 0;
    }
    // The newest spoilt save without a number, the ones before it numbered on.
    int kept = 0;
    for (int older = 0; older < SaveFile::UnreadableCopiesKept; ++older) {
        const std::string copy = path + ".unreadable" + (older > 0 ? "." + std::to_string(older) : std::string());
        EXPECT_EQ(Files::TryRead(copy), spoilt[spoilt.size() - 1 - static_cast<std::size_t>(older)]) << older;
        kept += Files::TryRead(copy) == spoilt[spoilt.size() - 1 - static_cast<std::size_t>(older)];
    }
    TakeErrors();
    Figure(
        Format("{0} saves spoilt by a flipped byte, each after two levels won: {1} levels lost in all, {2} of the "
               "saves taken from their last good copy and told how far back it goes, the newest {3} spoilt saves "
               "kept apart",
               spoils, lost, fromCopy, kept));
}

} // namespace
