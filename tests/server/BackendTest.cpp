#include "backend/kit/Assets.h"
#include "backend/kit/Consents.h"
#include "backend/kit/Player.h"
#include "backend/kit/Signatures.h"
#include "backend/settings/BuildSettings.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "server/Services.h"
#include "server/store/Database.h"
#include "support/ServerTest.h"

#include <sys/wait.h>
#include <unistd.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using namespace Skerry;
using testing::HasSubstr;
using testing::Not;

class BackendTest : public ServerTest {
protected:
    // The id of the restored player, or why there is none.
    std::variant<std::string, Session::ErrorCode> Restore() {
        Session session(Parameters());
        std::optional<Session::ErrorCode> failure;
        session.Restore([] {}, {&session, [&](Session::ErrorCode code) { failure = code; }});
        Await([&] { return failure || session.IsInitialized(); });
        if (failure) return *failure;
        return session.GetAccountId();
    }

    Assets::Metadata Listed(Session& session) {
        Assets assets(session, true);
        std::optional<Assets::Metadata> listed;
        assets.LoadMetadata({&assets, [&](const Assets::Metadata& metadata) { listed = metadata; }}, {});
        Await([&] { return listed.has_value(); });
        return *listed;
    }

    std::optional<Player::ErrorCode> Link(Session& session, bool acquire) {
        bool linked = false;
        std::optional<Player::ErrorCode> failure;
        session.GetCurrentPlayer()->AddNetwork(GoogleNetworkCredentialsBuilder::Create("app", "pip"), acquire,
                                               {&session, [&] { linked = true; }},
                                               {&session, [&](Player::ErrorCode code) { failure = code; }});
        Await([&] { return linked || failure; });
        return failure;
    }
};

// New accounts are counted by the network that they come from: the addresses of one IPv6 /64, which a machine may draw
// on at will, share its budget, and another /64 or an IPv4 address has its own.
TEST_F(BackendTest, NewAccountsAreCountedByTheNetworkThatTheyComeFrom) {
    m_server.reset();
    Server::Services services(Server::ServerOptions{.dataFolder = m_serverData.Path(), .servedFolder = ServedFolder()});
    const std::string environment = Crypto::ToBase64("{}");
    const std::string body =
        Json::Object({{"env", environment},
                      {"signature", Signatures::OfEnvironment(BuildSettings::ClientSecret(), environment)}})
            .Dump();
    const auto made = [&](const std::string& peer) {
        try {
            services.host.router.Dispatch(
                {.method = "POST",
                 .target = "/cloud/session/1/apps/" + Parameters().ClientId + "/sessions/register",
                 .body = body,
                 .peer = peer});
            return true;
        } catch (const Server::Refusal&) {
            return false;
        }
    };
    const int most = services.host.Limits().accountsPerAddressAMinute;
    int madeInOne = 0;
    for (int index = 0; index < 2 * most; ++index) {
        madeInOne += made(Format("2001:db8:1:2:{0:X}::{1:X}", index * 1000 + 1, index + 1));
    }
    EXPECT_EQ(madeInOne, most);
    EXPECT_TRUE(made("2001:db8:1:3::1"));
    EXPECT_TRUE(made("192.0.2.7"));
    EXPECT_TRUE(made("::ffff:192.0.2.8"));
    EXPECT_FALSE(made("2001:db8:1:2::abcd"));
}

// A server killed in the middle of a write leaves it half done, for the next start to undo, whether it kept the undoing
// in a journal or the writes in a log beside the file. The look over the file at that start is not taken aback by
// either, the logs that it walks only in part among them, and what was committed before is there.
TEST(DatabaseTest, AFileLeftByAKilledServerIsTakenWithItsLastWrites) {
    for (const std::string mode : {"DELETE", "WAL"}) {
        const TemporaryFolder folder;
        const std::string file = Files::Join(folder.Path(), "server.sqlite");
        const pid_t server = fork();
        if (server == 0) {
            Server::Database database(file);
            database.Run("CREATE TABLE coins (amount INTEGER)");
            database.Run("CREATE TABLE game_logs (body TEXT)");
            database.Run("INSERT INTO coins VALUES (?)", {std::int64_t{110}});
            for (int row = 0; row < 100; ++row) {
                database.Run("INSERT INTO game_logs VALUES (?)", {std::string(20'000, 'l')});
            }
            // A write too large to wait in memory, so that part of it reaches the file, or its log, itself.
            mode == "WAL" ? database.Run("PRAGMA journal_mode = WAL") : database.Run("PRAGMA journal_mode = DELETE");
            database.Run("PRAGMA cache_size = 8");
            database.Run("BEGIN");
            for (int row = 0; row < 200; ++row) {
                database.Run("INSERT INTO coins VALUES (?)", {std::string(4000, 'c')});
                database.Run("INSERT INTO game_logs VALUES (?)", {std::string(4000, 'l')});
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(server, &status, 0), server);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_GT(Files::Size(file + (mode == "WAL" ? "-wal" : "-journal")), 0U) << mode;

        std::optional<Server::Row> row;
        EXPECT_NO_THROW(row = Server::Database(file, {"game_logs"}).First("SELECT amount FROM coins")) << mode;
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Int(0), 110);
    }
}

// A page of the server's file overwritten, as a failing disk or a stray write leaves it: in the middle of the players'
// records, or the first page. The server does not start on it, says which file and what to do, and writes nothing.
TEST_F(BackendTest, ADamagedDatabaseIsRefusedAndLeftAsItWas) {
    // Players whose records fill most of the file.
    for (int index = 0; index < 20; ++index) {
        const auto session = Register();
        Json values = Json::Object();
        for (int key = 0; key < 50; ++key) {
            values.Set(Format("k{0}", key), std::string(4000, 'a' + static_cast<char>(index)));
        }
        const Json operation = Json::Object({{"id", 1}, {"type", "SetUserValue"}, {"data", values}});
        const std::string body = Json::Object({{"operations", Json::Array({operation})}}).Dump();
        ASSERT_EQ(
            Send("POST", "/game/operation/apply", body, {{"Kestrom-Access-Token", session->GetAccessToken().Token}})
                .status,
            200);
    }
    m_server.reset();
    const std::string file = m_serverData.PathOf("server.sqlite");
    // The middle one of the records' pages, counted from 1.
    const std::int64_t recordsPage = Server::Database(file)
                                         .First(
                                             "SELECT pageno FROM dbstat WHERE name = 'player_records' ORDER BY "
                                             "pageno LIMIT 1 OFFSET (SELECT COUNT(*) / 2 FROM dbstat WHERE name = "
                                             "'player_records')")
                                         ->Int(0);
    const std::string good = Files::Read(file);
    constexpr std::size_t PageBytes = 4096;
    ASSERT_GT(good.size(), 200 * PageBytes);
    for (const std::size_t page : {static_cast<std::size_t>(recordsPage - 1), std::size_t{0}}) {
        std::string spoilt = good;
        spoilt.replace(page * PageBytes, PageBytes, std::string(PageBytes, '\x5a'));
        Files::Write(file, spoilt);
        try {
            RestartServer();
            ADD_FAILURE() << "The server started on a file with page " << page << " overwritten";
            Register();
        } catch (const Server::DamagedDatabase& error) {
            EXPECT_THAT(error.what(), HasSubstr(file));
            EXPECT_THAT(error.what(), HasSubstr("Move it aside"));
        }
        m_server.reset();
        EXPECT_TRUE(Files::Read(file) == spoilt) << page;
        EXPECT_FALSE(Files::Exists(file + "-wal") && Files::Size(file + "-wal") > 0) << page;
    }
    // The file as it was starts as before.
    Files::Write(file, good);
    RestartServer();
    EXPECT_EQ(Send("GET", "/ping").body, "ok");
}

// A pointer in the game logs' first page, damaged to lead into a page of the players' records: a write of the logs
// would spread into the records, and the logs are never read whole at the start. The server refuses the file, wherever
// in the page the pointer stands, with its name and what to do, and leaves it as it was.
TEST_F(BackendTest, ALogTableLeadingIntoThePlayersRecordsIsRefused) {
    const std::string app = "/apps/" + Parameters().ClientId;
    const std::string log = Json::Object({{"lines", std::string(5000, 'l')}}).Dump();
    for (int index = 0; index < 20; ++index) {
        const auto session = Register();
        const HttpFields token = {{"Kestrom-Access-Token", session->GetAccessToken().Token},
                                  {"Authorization", "Bearer " + session->GetAccessToken().Token}};
        Json values = Json::Object();
        for (int key = 0; key < 20; ++key) {
            values.Set(Format("k{0}", key), std::string(4000, 'a' + static_cast<char>(index)));
        }
        const Json operation = Json::Object({{"id", 1}, {"type", "SetUserValue"}, {"data", values}});
        ASSERT_EQ(Send("POST", "/game/operation/apply", Json::Object({{"operations", Json::Array({operation})}}).Dump(),
                       token)
                      .status,
                  200);
        for (int sent = 0; sent < 10; ++sent) {
            ASSERT_EQ(Send("POST", "/cloud/gamelogs/1" + app + "/player/logs", log, token).status, 200);
        }
    }
    m_server.reset();
    const std::string file = m_serverData.PathOf("server.sqlite");
    std::int64_t logsRoot = 0;
    std::int64_t recordsPage = 0;
    {
        Server::Database database(file);
        logsRoot = database.First("SELECT rootpage FROM sqlite_schema WHERE name = 'game_logs'")->Int(0);
        recordsPage = database
                          .First(
                              "SELECT pageno FROM dbstat WHERE name = 'player_records' ORDER BY pageno LIMIT 1 "
                              "OFFSET (SELECT COUNT(*) / 2 FROM dbstat WHERE name = 'player_records')")
                          ->Int(0);
    }
    const std::string good = Files::Read(file);
    constexpr std::size_t PageBytes = 4096;
    const std::string root = good.substr((logsRoot - 1) * PageBytes, PageBytes);
    ASSERT_EQ(root[0], '\x05') << "the logs' first page leads to others";
    const auto big16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(root[at])) << 8 |
               static_cast<unsigned char>(root[at + 1]);
    };
    const std::size_t cells = big16(3);
    ASSERT_GT(cells, 4U);
    // The pointer after the cells, and those of the first, a middle and the last cell; and the page overwritten whole.
    const std::size_t rootAt = (logsRoot - 1) * PageBytes;
    std::vector<std::pair<std::string, std::string>> spoilings;
    for (const std::size_t at : {std::size_t{8}, big16(12), big16(12 + 2 * (cells / 2)), big16(12 + 2 * (cells - 1))}) {
        std::string spoilt = good;
        for (int byte = 0; byte < 4; ++byte) {
            spoilt[rootAt + at + byte] = static_cast<char>(recordsPage >> (8 * (3 - byte)));
        }
        spoilings.emplace_back(Format("the pointer at byte {0}", at), std::move(spoilt));
    }
    spoilings.emplace_back("the page overwritten", good);
    spoilings.back().second.replace(rootAt, PageBytes, std::string(PageBytes, '\x5a'));
    for (const auto& [spoiling, spoilt] : spoilings) {
        Files::Write(file, spoilt);
        try {
            RestartServer();
            ADD_FAILURE() << "The server started on a file with " << spoiling << " of the logs' first page";
        } catch (const Server::DamagedDatabase& error) {
            EXPECT_THAT(error.what(), HasSubstr(file));
            EXPECT_THAT(error.what(), HasSubstr("Move it aside"));
            if (spoiling != "the page overwritten") {
                EXPECT_THAT(error.what(), HasSubstr(Format("page {0} is claimed", recordsPage)));
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << "With " << spoiling << ": " << error.what();
        }
        m_server.reset();
        EXPECT_TRUE(Files::Read(file) == spoilt) << spoiling;
    }
    Files::Write(file, good);
    RestartServer();
    EXPECT_EQ(Send("GET", "/ping").body, "ok");
}

TEST_F(BackendTest, APlayerOutlivesTheServerUntilBannedOrDeleted) {
    const std::string id = Register()->GetAccountId();
    RestartServer();
    EXPECT_EQ(std::get<std::string>(Restore()), id);

    Control("ban 60");
    EXPECT_EQ(std::get<Session::ErrorCode>(Restore()), Session::ErrorCode::ErrorBanned);
    Control("advance 61");
    EXPECT_EQ(std::get<std::string>(Restore()), id);

    Control("down");
    EXPECT_EQ(std::get<Session::ErrorCode>(Restore()), Session::ErrorCode::ErrorNetworkFailure);
    Control("up");
    Control("delete-player");
    EXPECT_EQ(std::get<Session::ErrorCode>(Restore()), Session::ErrorCode::ErrorPlayerDeleted);
}

TEST_F(BackendTest, HostileRequestsAreRefusedAndChangeNothing) {
    const auto other = Register();
    ASSERT_EQ(Link(*other, false), std::nullopt);
    const auto session = Register();
    const HttpFields token = {{"Authorization", "Bearer " + session->GetAccessToken().Token}};
    const std::string sessions = "/cloud/session/1/apps/" + Parameters().ClientId;
    const std::string check = Json::Object({{"type", "google"}, {"credentials", R"({"accessToken": "pip"})"}}).Dump();

    EXPECT_EQ(Send("POST", sessions + "/sessions/register", R"({"env":"e30=","signature":"forged"})").status, 401);
    EXPECT_EQ(
        Send("POST", sessions + "/sessions/refresh", R"({"env":"e30=","signature":"","refreshToken":"x"})").status,
        401);
    EXPECT_EQ(Send("POST", sessions + "/networks/check", "{}").status, 401);
    EXPECT_EQ(Send("POST", sessions + "/networks/check", "{\"type\":", token).status, 400);
    EXPECT_EQ(Send("POST", sessions + "/networks/check", std::string(9 << 20, ' '), token).status, 413);
    EXPECT_EQ(Send("DELETE", sessions + "/players/" + other->GetAccountId() + "/networks/google", "", token).status,
              403);
    EXPECT_EQ(Send("POST", sessions + "/players/" + other->GetAccountId() + "/networks", check, token).status, 403);
    EXPECT_EQ(Send("GET", "/files/..%2Fassets").status, 404);
    EXPECT_EQ(Send("GET", "/files/server%2Fstore.json").status, 404);
    EXPECT_EQ(Send("GET", "/files/%zz").status, 400);
    EXPECT_EQ(Json::Parse(Send("POST", sessions + "/networks/check", check, token).body)["playerId"],
              other->GetAccountId());
    Control("expire-tokens");
    EXPECT_EQ(Send("POST", sessions + "/networks/check", "{}", token).status, 401);
    EXPECT_EQ(Send("GET", "/ping").body, "ok");
}

// What the game sends of itself is kept per player: one player's flood of events or logs pushes out only their own.
TEST_F(BackendTest, OnePlayersFloodOfEventsAndLogsLeavesTheOthersKept) {
    const auto quiet = Register();
    const auto loud = Register();
    const auto send = [this](const Session& session, const std::string& path, const std::string& body) {
        const HttpFields token = {{"Authorization", "Bearer " + session.GetAccessToken().Token}};
        EXPECT_EQ(Send("POST", "/cloud/" + path, body, token).status / 100, 2) << path;
    };
    const std::string app = "/apps/" + Parameters().ClientId;
    send(*quiet, "analytics/1" + app + "/events", R"({"events": [{"name": "quiet_event", "parameters": {}}]})");
    send(*quiet, "gamelogs/1" + app + "/player/logs", R"({"lines": "quiet log"})");

    // In requests of as many as one may hold.
    Json events = Json::Array();
    for (int index = 0; index < 1000; ++index) {
        events.Add(Json::Object({{"name", "loud_event"}, {"parameters", Json::Object()}}));
    }
    for (int request = 0; request < 6; ++request) {
        send(*loud, "analytics/1" + app + "/events", Json::Object({{"events", events}}).Dump());
    }
    for (int index = 0; index < 30; ++index) {
        send(*loud, "gamelogs/1" + app + "/player/logs", R"({"lines": "loud log"})");
    }
    EXPECT_THAT(Control("events quiet_event"), HasSubstr("quiet_event"));
    const std::string logs = Control("game-logs");
    EXPECT_THAT(logs, HasSubstr("quiet log"));
    EXPECT_EQ(std::ranges::count(logs, '\n'), 21);
    const std::string loudEvents = Control("events loud_event");
    EXPECT_EQ(std::ranges::count(loudEvents, '\n'), 5000);
}

// However large each one is, a player's events and logs together stay within a few megabytes, the newest kept, and
// their device's kind within a word.
TEST_F(BackendTest, APlayersEventsLogsAndDeviceAreKeptWithinTheirSize) {
    const auto session = Register();
    const HttpFields token = {{"Authorization", "Bearer " + session->GetAccessToken().Token}};
    const std::string app = "/apps/" + Parameters().ClientId;
    const auto post = [&](const std::string& path, const Json& body) {
        EXPECT_EQ(Send("POST", "/cloud/" + path, body.Dump(), token).status / 100, 2) << path;
    };
    const std::string megabyte(1 << 20, 'x');
    for (int index = 0; index < 20; ++index) {
        const Json event =
            Json::Object({{"name", Format("big{0}", index)}, {"parameters", Json::Object({{"x", megabyte}})}});
        post("analytics/1" + app + "/events", Json::Object({{"events", Json::Array({event})}}));
        post("gamelogs/1" + app + "/player/logs",
             Json::Object({{"lines", Format("log{0} ", index) + megabyte + megabyte}}));
    }
    const std::string events = Control("events");
    EXPECT_LE(events.size(), 4u << 20);
    EXPECT_THAT(events, HasSubstr("big19"));
    const std::string logs = Control("game-logs");
    EXPECT_LE(logs.size(), 17u << 20);
    EXPECT_THAT(logs, HasSubstr("log19"));
    // A device's kind is one short word.
    const std::string devices = "/cloud/push2/1" + app + "/devices/register";
    EXPECT_EQ(Send("POST", devices, Json::Object({{"type", std::string(1 << 20, 'F')}}).Dump(), token).status, 400);
    EXPECT_EQ(Control("push-devices"), "");
    post("push2/1" + app + "/devices/register", Json::Object({{"type", "FCM"}}));
    EXPECT_THAT(Control("push-devices"), HasSubstr(" FCM"));
    // One log as large as a request may be is still kept whole.
    const std::string whole(7 << 20, 'y');
    post("gamelogs/1" + app + "/player/logs", Json::Object({{"lines", whole}}));
    EXPECT_THAT(Control("game-logs"), HasSubstr(whole));
}

TEST_F(BackendTest, NoTokenIsStoredInTheClear) {
    const auto session = Register();
    m_server.reset();
    const std::string stored = Files::Read(m_serverData.PathOf("server.sqlite"));
    EXPECT_THAT(stored, HasSubstr(session->GetAccountId()));
    EXPECT_THAT(stored, Not(HasSubstr(session->GetAccessToken().Token)));
}

TEST_F(BackendTest, ALinkedNetworkMovesToAnotherPlayerOnlyWhenAskedTo) {
    const auto first = Register();
    const auto second = Register();
    EXPECT_EQ(Link(*first, false), std::nullopt);
    EXPECT_EQ(Link(*second, false), Player::ErrorCode::ErrorConflict);
    EXPECT_EQ(Link(*second, true), std::nullopt);

    Session signedIn(Parameters());
    signedIn.Login(
        GoogleNetworkCredentialsBuilder::Create("app", "pip"), [] {}, [] { FAIL(); });
    Await([&] { return signedIn.IsInitialized(); });
    EXPECT_EQ(signedIn.GetAccountId(), second->GetAccountId());
}

// Every session's answer lists the player's networks, so a player links only those that the game signs in with.
TEST_F(BackendTest, APlayerLinksOnlyTheNetworksThatTheGameKnows) {
    const auto session = Register();
    const HttpFields token = {{"Authorization", "Bearer " + session->GetAccessToken().Token}};
    const std::string path =
        "/cloud/session/1/apps/" + Parameters().ClientId + "/players/" + session->GetAccountId() + "/networks";
    const auto link = [&](const std::string& type, int account) {
        const Json body = Json::Object({{"type", type}, {"credentials", Format("account {0}", account)}});
        return Send("POST", path, body.Dump(), token);
    };
    for (int index = 0; index < 30; ++index) {
        EXPECT_EQ(link(Format("network{0}", index) + std::string(100'000, 'n'), index).status, 400);
    }
    for (const char* type : {"", "Google", "google "}) {
        EXPECT_EQ(link(type, 99).status, 400) << type;
    }
    const HttpResponse linked = link("google", 100);
    EXPECT_EQ(linked.status, 200);
    EXPECT_EQ(Json::Parse(linked.body).At("networks").Size(), 1u);
    EXPECT_LT(linked.body.size(), 1000u);
}

TEST_F(BackendTest, TheAgeDecidesWhichFeaturesAreOpenEvenAfterTheTokenRanOut) {
    const auto session = Register();
    Consents consents(*session);
    consents.GetConsents("", {}, {});
    Await(Consents::ShouldPromptForAgeCheck);
    EXPECT_FALSE(Consents::IsFeatureEligible(Consents::Fev::TextChat));

    Control("expire-tokens");
    consents.SetPlayerAge(14, {}, {});
    Await([] { return !Consents::ShouldPromptForAgeCheck(); });
    EXPECT_TRUE(Consents::IsFeatureEligible(Consents::Fev::TextChat));
    EXPECT_FALSE(Consents::IsFeatureEligible(Consents::Fev::PersonalizedOffers));
}

TEST_F(BackendTest, HelpListsTheControlsAndAnUnknownOneFailsWithTheList) {
    EXPECT_THAT(Control("help"), testing::HasSubstr("\n  expire-tokens"));
    EXPECT_THROW(Control("no-such-control"), std::invalid_argument);
}

TEST_F(BackendTest, AssetsAreListedWithTheirHashButNeverOutsideTheirFolder) {
    Control("put-file note.txt hello");
    Control("put-file ../escape.txt hello");
    const Assets::Metadata listed = Listed(*Register());
    EXPECT_EQ(listed.at("note.txt").Hash, Crypto::Md5Hex(Send("GET", "/files/note.txt").body));
    EXPECT_FALSE(listed.contains("../escape.txt"));
}

// Served files are read for the downloads under way, and none is kept once they have gone: the folder may hold far more
// than the server's memory.
TEST_F(BackendTest, AServedFileIsNotKeptOnceItsDownloadIsOver) {
    constexpr std::size_t Size = 64 << 20;
    const TemporaryFolder served;
    Files::Write(served.PathOf("large.bin"), std::string(Size, 'x'));
    RestartServer(served.Path());
    const auto resident = []() -> std::size_t {
#if __has_feature(address_sanitizer)
        // The address checker holds what was freed for a while, so that the memory in use is the one to read.
        return __sanitizer_get_current_allocated_bytes();
#else
        std::size_t pages = 0, residentPages = 0;
        std::ifstream("/proc/self/statm") >> pages >> residentPages;
        return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
    };
    const std::size_t before = resident();
    EXPECT_EQ(Send("GET", "/files/large.bin").body.size(), Size);
    // The connection lets go of its answer once the client has closed it, on the server's own thread.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (resident() > before + Size / 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LT(resident(), before + Size / 2);
}

TEST_F(BackendTest, AFileThatChangesIsListedAndServedAnew) {
    const TemporaryFolder served;
    Files::Write(served.PathOf("note.txt"), "hello");
    Files::Write(served.PathOf("other.txt"), "there");
    RestartServer(served.Path());
    const auto session = Register();
    EXPECT_EQ(Listed(*session).at("note.txt").Hash, Crypto::Md5Hex("hello"));
    EXPECT_EQ(Send("GET", "/files/note.txt").body, "hello");

    Files::Write(served.PathOf("note.txt"), "hello again");
    EXPECT_EQ(Send("GET", "/files/note.txt").body, "hello again");
    Files::Delete(served.PathOf("other.txt"));
    const Assets::Metadata listed = Listed(*session);
    EXPECT_EQ(listed.at("note.txt").Hash, Crypto::Md5Hex("hello again"));
    EXPECT_EQ(listed.at("note.txt").Size, 11);
    EXPECT_FALSE(listed.contains("other.txt"));
}

} // namespace
