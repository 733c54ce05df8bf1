/*
 * Plays several players against the team routes of the server and the WebSocket of the team chat.
 * A test logs its players in, has them join a seeded team or found one, and reads the outcome from
 * the JSON answers, the player's state or the lines heard in the chat. The chat token comes with
 * the answer to a join and opens that team's chat. Control commands change levels, coins and the
 * clock; those for a player name nobody, so they follow directly on a request of the player they
 * are meant for, and that order has to be kept.
 */
#include <algorithm>
#include <chrono>
#include <ranges>
#include <thread>

#include "backend/responses/PlayerStateResponse.h"
#include "economy/rules/InventoryItemList.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/net/WebSocket.h"
#include "engine/reflect/Serialize.h"
#include "support/ServerTest.h"

namespace {

// A seeded team that anyone may join.
constexpr const char* OpenTeam = "/game/teams/acorn1";

class TeamDirectoryTest : public ServerTest {
protected:
    // Owns the session and keeps its token as ready header fields, since the game routes take
    // those and not the session itself. The unique_ptr means that a Player can be moved but not
    // copied.
    struct Player {
        std::unique_ptr<Skerry::Session> session;
        HttpFields token;
    };

    // At the level where teams open, or at another.
    Player LoggedIn(int level = 3) {
        Player player{Register(), {}};
        player.token = {{"Kestrom-Access-Token", player.session->GetAccessToken().Token}};
        EXPECT_EQ(Send("POST", "/game/login", R"({"seed": 1, "operations": []})", player.token).status, 200);
        // The command comes after the login, which makes the player state whose level it sets.
        Control("level " + std::to_string(level));
        return player;
    }

    // For requests that the server takes, even when the game then says no: such a refusal comes as
    // status 200 with a "result" such as "SendLivesFailed". Where a status of 400 or 403 is
    // expected, the tests call Send instead.
    Json Post(const Player& player, const std::string& path, const std::string& body = "{}") {
        const HttpResponse response = Send("POST", path, body, player.token);
        EXPECT_EQ(response.status, 200) << path << " " << response.body;
        return Json::Parse(response.body);
    }

    // Applying an empty list of operations changes nothing, yet its answer carries the player's
    // present state. It also counts as a request of that player, which matters for a control
    // command sent after it.
    PlayerStateResponse State(const Player& player) {
        return FromJson<PlayerStateResponse>(Post(player, "/game/operation/apply", R"({"operations": []})"));
    }

    // Counts from a state just fetched, so the result is what the server holds and not what a
    // client reckons.
    int Coins(const Player& player) {
        InventoryItemList list;
        list.stackedItems = State(player).Inventory->Items;
        return list.CountOf(ItemType::Currency, "HardCoin");
    }

    // Makes a request on each call, so a tag needed repeatedly is better kept in a variable.
    std::string TagOf(const Player& player) { return State(player).PlayerProfile->Tag; }

    // The player pays for a new team of that type, and leads it. Gives its id.
    std::string Founds(const Player& founder, const std::string& type) {
        // The coins go to a player whom the command does not name, so the founder must be the last
        // one to have made a request before this call.
        Control("inventory Currency HardCoin 1000");
        const Json made =
            Post(founder, "/game/teams", R"({"name": "Hollow Oaks", "type": ")" + type + R"(", "country": "XD"})");
        return made.At("team").At("teamId").AsString();
    }
};

// Teams open at a level of the saga, for whoever asks.
TEST_F(TeamDirectoryTest, APlayerBelowTheLevelOfTeamsNeitherJoinsNorMakesOne) {
    const Player early = LoggedIn(2);
    Control("inventory Currency HardCoin 1000");
    // The two refusals differ in form: a join answers 200 with a result that tells the reason,
    // while founding a team answers 403.
    EXPECT_EQ(Post(early, std::string(OpenTeam) + "/join").At("result").AsString(), "JoinFailedPlayerLevel");
    const std::string wanted = R"({"name": "Early Birds", "type": "open", "country": "XD"})";
    EXPECT_EQ(Send("POST", "/game/teams", wanted, early.token).status, 403);
    EXPECT_TRUE(Json::Parse(Send("GET", "/game/teams/my", {}, early.token).body)["team"].IsNull());
    // The refused founding took no coins.
    EXPECT_EQ(Coins(early), 1000);

    Control("level 3");
    // The same player and the same request now succeed, so the level alone stood in the way.
    EXPECT_EQ(Post(early, std::string(OpenTeam) + "/join").At("result").AsString(), "Success");
}

TEST_F(TeamDirectoryTest, ALifeSentPaysTheGiverOnceAndOnlyAMemberActsOnTheTeam) {
    const Player asker = LoggedIn();
    const Player giver = LoggedIn();
    const Player stranger = LoggedIn();
    EXPECT_EQ(Post(asker, std::string(OpenTeam) + "/join").At("result").AsString(), "Success");
    EXPECT_EQ(Post(giver, std::string(OpenTeam) + "/join").At("result").AsString(), "Success");

    const Json asked = Post(asker, std::string(OpenTeam) + "/lives");
    // The team's members may have asked before; the newest request is the asker's.
    const Json& requests = asked.At("team").At("livesRequests");
    // The request just made guarantees that the list is not empty, so the last index is valid.
    const std::string requestId = requests[requests.Size() - 1].At("requestId").AsString();
    const std::string sent = std::string(OpenTeam) + "/lives/" + requestId;

    // The coin that the game shows at once must outlive the next state from the server.
    const int coins = Coins(giver);
    EXPECT_EQ(Post(giver, sent).At("result").AsString(), "Success");
    // The second gift answers the same request by the same giver; the coins below show that only
    // the first one paid.
    EXPECT_EQ(Post(giver, sent).At("result").AsString(), "SendLivesFailed");
    EXPECT_EQ(Coins(giver), coins + 1);

    // The paths are the ones that a member or a leader would use, with the real id of a request,
    // so the 403 comes from the stranger being outside the team. The one body serves them all,
    // though only the path of the team itself is about a description.
    const std::string asTeam[] = {sent, std::string(OpenTeam) + "/lives", std::string(OpenTeam) + "/leave",
                                  std::string(OpenTeam), std::string(OpenTeam) + "/players/ZFERN001/kick"};
    for (const std::string& path : asTeam) {
        EXPECT_EQ(Send("POST", path, R"({"description": "Ours now"})", stranger.token).status, 403) << path;
    }
}

TEST_F(TeamDirectoryTest, AMalformedTeamIsRefusedAndLeavesTheTeamsReadable) {
    const Player founder = LoggedIn();
    Control("inventory Currency HardCoin 1000");
    // In the first country the letter a takes one byte and each é two: 1 + 3 × 2 = 7, so the
    // eighth byte would be half of the fourth é. In the second, \n is an escape of the JSON, which
    // the server reads as a real line break. The last two are a name of the wrong type and a text
    // that is no JSON.
    const std::string bodies[] = {
        // Cut to eight bytes, this country would end inside a letter.
        R"({"name": "Poison", "type": "open", "country": "aéééééééé"})",
        R"({"name": "Lines", "type": "open", "country": "G\nB"})",
        R"({"name": 5})",
        "not a team",
    };
    for (const std::string& body : bodies) {
        const HttpResponse response = Send("POST", "/game/teams", body, founder.token);
        EXPECT_EQ(response.status, 400) << body << " " << response.body;
    }
    // All four bodies are refused before anything is paid.
    EXPECT_EQ(Coins(founder), 1000);
    // An empty keyword goes through all the teams, so one stored with a broken text would show up
    // here.
    EXPECT_EQ(Send("GET", "/game/teams/search?keyword=", {}, founder.token).status, 200);
}

// The first teams and one of a player's founding, each list of them asked for as the game asks: the teams that it
// holds, in the order of their ids.
TEST_F(TeamDirectoryTest, TheListsOfTeamsHoldWhatTheirQueriesAskFor) {
    const Player founder = LoggedIn();
    Control("inventory Currency HardCoin 1000");
    // This team is told apart from the seeded ones by its country, its single member and a name
    // with letters outside ASCII. Its required level of 2 is below the seeker's 3, so it can be
    // recommended to the seeker.
    const std::string founded =
        Post(founder, "/game/teams",
             R"({"name": "Ёлки Hollow", "type": "request", "country": "FI", "requiredPlayerLevel": 2})")
            .At("team")
            .At("teamId")
            .AsString();
    const Player seeker = LoggedIn();
    // Where they can, neighbouring queries differ in one parameter, so that its effect shows. With
    // showClosed=false in place of true, for instance, sling4 falls out of the answer and dunes6
    // and pebbl2 stay.
    const struct {
        std::string path;
        std::vector<std::string> teams;
    } cases[] = {
        {"recommend", {"acorn1", "dunes6", "feath5", "pebbl2", founded}},
        {"search?keyword=", {"acorn1", "cartw3", "dunes6", "feath5", "pebbl2", "sling4", founded}},
        // By the tag whole, or by a part of the name in any case.
        {"search?keyword=acorn1", {"acorn1"}},
        {"search?keyword=ACORN", {"acorn1"}},
        {"search?keyword=acorn", {"acorn1"}},
        {"search?keyword=%D0%81%D0%9B%D0%9A%D0%98", {founded}},
        {"search?keyword=s", {"acorn1", "cartw3", "dunes6", "sling4"}},
        {"search?keyword=zzz", {}},
        {"search?keyword=l&country=&minSize=3&maxSize=4&showFull=true&showClosed=true", {"dunes6", "pebbl2", "sling4"}},
        {"search?keyword=l&country=&minSize=3&maxSize=4&showFull=true&showClosed=false", {"dunes6", "pebbl2"}},
        {"search?keyword=&country=XD&minSize=1&maxSize=50&showFull=false&showClosed=true", {"acorn1", "sling4"}},
        {"search?keyword=&country=XD&minSize=1&maxSize=50&showFull=true&showClosed=false", {"acorn1"}},
        {"search?keyword=&minSize=5", {"acorn1", "cartw3"}},
        {"search?keyword=&maxSize=2", {"feath5", founded}},
    };
    for (const auto& [path, expected] : cases) {
        std::vector<std::string> listed;
        const Json answer = Json::Parse(Send("GET", "/game/teams/" + path, {}, seeker.token).body);
        for (const Json& team : answer.At("teams").Items()) {
            listed.push_back(team.At("teamId").AsString());
        }
        // The founded team's id is known only when the test runs, so the table puts it last and
        // the expected ids are sorted here. The server's list is left as it came, which makes its
        // order part of the check.
        std::vector<std::string> ordered = expected;
        std::ranges::sort(ordered);
        EXPECT_EQ(listed, ordered) << path;
    }
    // Higher in the saga, the teams that ask for more.
    Control("level 12");
    // All seven are offered now: the five from before, and cartw3 and sling4, which were held back
    // at level 3.
    EXPECT_EQ(Json::Parse(Send("GET", "/game/teams/recommend", {}, seeker.token).body).At("teams").Size(), 7u);
}

TEST_F(TeamDirectoryTest, APlayerWhoseAccountIsDeletedLeavesTheTeamWithTheirLeadAndRequests) {
    const Player founder = LoggedIn();
    const std::string team = "/game/teams/" + Founds(founder, "request");
    const Player mate = LoggedIn();
    EXPECT_EQ(Post(mate, team + "/join").At("result").AsString(), "JoinRequestPending");
    // A team of the type "request" leaves a newcomer pending until the leader accepts them by
    // their tag.
    EXPECT_EQ(Post(founder, team + "/players/" + TagOf(mate) + "/accept").At("result").AsString(), "Success");

    const Player stranger = LoggedIn();
    EXPECT_EQ(Post(stranger, team + "/join").At("result").AsString(), "JoinRequestPending");
    // Falls on the stranger, who made the last request and whose plea to join is still open.
    Control("delete-player");
    // Gives the founder a request for lives that the deletion has to clear, and makes the founder
    // the last to have asked, so that the next command falls on them.
    Post(founder, team + "/lives");
    Control("delete-player");

    // Seen through the one member who is left: the lead has passed to them, and neither the
    // founder's request for lives nor the stranger's request to join remains.
    const Json seen = Json::Parse(Send("GET", "/game/teams/my", {}, mate.token).body).At("team");
    ASSERT_EQ(seen.At("members").Size(), 1u);
    EXPECT_EQ(seen.At("members")[0].At("playerTag").AsString(), TagOf(mate));
    EXPECT_EQ(seen.At("members")[0].At("role").AsString(), "leader");
    EXPECT_EQ(seen.At("livesRequests").Size(), 0u);
    EXPECT_EQ(seen.At("teamRequests").Size(), 0u);
}

TEST_F(TeamDirectoryTest, TheChatHearsOnlyItsTeamsMembersAndKeepsATextAsTyped) {
    const Player member = LoggedIn();
    const std::string token = Post(member, std::string(OpenTeam) + "/join").At("team").At("chatToken").AsString();
    const auto await = [this](const std::function<bool()>& isDone) { AwaitSocket(isDone); };
    const auto open = [&](const std::string& channel) { return OpenChat(channel, token); };
    // Gives an empty text until the status of that request has been heard, so it also serves as
    // the condition to wait on. It takes the first match, so a request id must not be used twice
    // on one socket.
    const auto statusOf = [](const Heard& heard, int requestId) {
        for (const Json& message : heard.messages) {
            if (message["type"].StringOr("") == "RequestStatus" && message["requestId"].IntOr(0) == requestId)
                return message.At("status").AsString();
        }
        return std::string();
    };

    // The token is a real one, but for the team acorn1, so it does not open the chat of another
    // team. A closedWith of 0 means that the socket is still open.
    const auto [stranger, strangerHeard] = open("pebbl2");
    await([&] { return strangerHeard->closedWith != 0; });
    EXPECT_EQ(strangerHeard->closedWith, WebSocket::PolicyViolation);

    const auto [socket, heard] = open("acorn1");
    // In a raw string \n is a backslash and the letter n, two plain characters that must come back
    // as they are, like the tags and quotes. The "two\nlines" below is an ordinary string with a
    // real line break, and that message is refused.
    const std::string typed = R"(<b>Ours</b> & "yours" \n)";
    const Json requests[] = {
        Json::Object({{"type", "SendMessage"}, {"requestId", 1}, {"message", typed}}),
        Json::Object({{"type", "SendMessage"}, {"requestId", 2}, {"message", "two\nlines"}}),
        Json::Object({{"type", "ListMessages"}, {"requestId", 3}, {"beginId", INT64_MIN}, {"endId", INT64_MIN}}),
    };
    for (const Json& request : requests) {
        socket->Send(request.Dump());
    }
    // Waiting for the last of the three requests is enough for the checks of all three, as long as
    // the server answers them in order.
    await([&] { return !statusOf(*heard, 3).empty(); });
    EXPECT_EQ(statusOf(*heard, 1), "Ok");
    EXPECT_EQ(statusOf(*heard, 2), "GeneralError");
    EXPECT_EQ(statusOf(*heard, 3), "Ok");
    // Looks for the line as the whole chat hears it, which carries no requestId.
    const auto said = std::ranges::find_if(heard->messages, [](const Json& message) {
        return message["type"].StringOr("") == "ChatMessage" && message["requestId"].IsNull();
    });
    ASSERT_NE(said, heard->messages.end());
    EXPECT_EQ(said->At("message").AsString(), typed);

    // Twenty lines of a member a minute are let through, the line that told of the join among them, and the team keeps
    // its newest thousand.
    const auto say = [&](int requestId) {
        socket->Send(Json::Object({{"type", "SendMessage"}, {"requestId", requestId}, {"message", "hi"}}).Dump());
    };
    // The line of the join and request 1 make two, and the refused request 2 does not count.
    // Requests 4 to 21 add 18 and reach the twenty, so request 22 is the first one too many.
    for (int requestId = 4; requestId <= 22; ++requestId) {
        say(requestId);
    }
    await([&] { return !statusOf(*heard, 22).empty(); });
    EXPECT_EQ(statusOf(*heard, 21), "Ok");
    EXPECT_EQ(statusOf(*heard, 22), "GeneralError");
    int requestId = 22;
    // Each round moves the clock past the minute and then uses up its twenty lines, so 50 × 20 =
    // 1000 lines are added. They fill the chat by themselves and push out everything said before.
    for (int minute = 0; minute < 50; ++minute) {
        Control("advance 61");
        for (int message = 0; message < 20; ++message) {
            say(++requestId);
        }
        await([&] { return !statusOf(*heard, requestId).empty(); });
        ASSERT_EQ(statusOf(*heard, requestId), "Ok");
    }
    // Ids 1 to 20 belong to the oldest lines, which are gone by now, so the list is expected to be
    // empty.
    socket->Send(
        Json::Object({{"type", "ListMessages"}, {"requestId", ++requestId}, {"beginId", 1}, {"endId", 20}}).Dump());
    await([&] { return !statusOf(*heard, requestId).empty(); });
    // Searched from the end, because request 3 asked for a list too and the newest answer is the
    // one wanted.
    const auto listed = std::ranges::find_if(heard->messages | std::views::reverse, [](const Json& message) {
        return message["type"].StringOr("") == "ListMessages";
    });
    ASSERT_NE(listed, (heard->messages | std::views::reverse).end());
    EXPECT_TRUE(listed->At("messages").Items().empty());
    socket->Close();
}

// A first team's chat that has grown old, as on a server whose data was made long ago, ends an hour ago again when the
// server starts; once a player has taken part in it, it stays as it was.
TEST_F(TeamDirectoryTest, AFirstTeamsOldChatIsBroughtUpToDateUntilAPlayerTakesPart) {
    // In milliseconds, as are the server's clock and the times of the messages.
    constexpr std::int64_t Day = 24 * 60 * 60 * 1000;
    const std::int64_t later =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() +
        575 * Day;
    // The clock is set before the restart, as the old chat is brought up to date when the server
    // starts. The value is captured by copy, since the fixture keeps the function beyond this
    // line.
    m_serverClock = [later] { return later; };
    RestartServer();

    const Player member = LoggedIn();
    const Json joined = Post(member, std::string(OpenTeam) + "/join").At("team");
    for (const Json& request : joined.At("livesRequests").Items()) {
        EXPECT_GT(request.At("created").AsInt64(), later - Day);
    }
    // Opens the chat with up to 30 past lines and gives the times of the seeded ones, in the order
    // listed. Seeded members have tags that begin with Z, which a player's hexadecimal tag cannot,
    // so the player's own line of joining is left out.
    const auto seededTimes = [&] {
        const auto [socket, heard] = OpenChat("acorn1", joined.At("chatToken").AsString(), 30);
        AwaitSocket([&heard] { return heard->HasHeard("ListMessages"); });
        std::vector<std::int64_t> times;
        const auto listed = std::ranges::find(heard->messages, Json("ListMessages"),
                                              [](const Json& message) { return message["type"]; });
        for (const Json& message : listed->At("messages").Items()) {
            if (message["tag"].StringOr("").starts_with("Z")) times.push_back(message.At("time").AsInt64());
        }
        socket->Close();
        return times;
    };
    const std::vector<std::int64_t> times = seededTimes();
    // Also makes sure that there is a first and a last time to look at below.
    ASSERT_GE(times.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(times));
    // Day / 24 is one hour, 3,600,000 milliseconds: the newest seeded line is moved to exactly
    // that long before the start, and the others keep their order before it.
    EXPECT_EQ(times.back(), later - Day / 24);
    EXPECT_GT(times.front(), later - Day);

    // The player's own line is in the chat now.
    m_serverClock = [later] { return later + 10 * Day; };
    RestartServer();
    // Ten days later the same times come back unchanged, because the join has left a player's line
    // in the chat. The token from before the restart still opens it.
    EXPECT_EQ(seededTimes(), times);
}

// One who is kicked, leaves or is banned hears nothing more of the team, even with the socket kept open.
TEST_F(TeamDirectoryTest, AKickALeaveAndABanCloseThatPlayersChatAtOnce) {
    const Player founder = LoggedIn();
    const std::string teamId = Founds(founder, "open");
    const std::string team = "/game/teams/" + teamId;

    // The ways to part differ in who acts: the leader, the member, or a control command. The ban
    // names nobody and needs no argument, as the member was the last to make a request.
    const std::function<void(const Player&)> parts[] = {
        [&](const Player& member) { Post(founder, team + "/players/" + TagOf(member) + "/kick"); },
        [&](const Player& member) { Post(member, team + "/leave"); },
        [&](const Player&) { Control("ban"); },
    };
    // Each way needs a new member, since the one before is no longer in the team.
    for (const auto& part : parts) {
        const Player member = LoggedIn();
        const std::string token = Post(member, team + "/join").At("team").At("chatToken").AsString();
        const auto [socket, heard] = OpenChat(teamId, token);
        // The member must be in the chat before parting; otherwise the close could come from a
        // refused entry and would prove nothing about an open socket.
        AwaitSocket([&] { return heard->HasHeard("ChatUserList"); });
        part(member);
        AwaitSocket([&] { return heard->closedWith != 0; });
        EXPECT_EQ(heard->closedWith, WebSocket::PolicyViolation);
        // Nor does the old token open the chat again.
        const auto [again, heardAgain] = OpenChat(teamId, token);
        AwaitSocket([&] { return heardAgain->closedWith != 0; });
        // The list of users is what a socket hears once it is let in, so its absence shows that
        // the old token was turned away at the door.
        EXPECT_FALSE(heardAgain->HasHeard("ChatUserList"));
    }
}

// The day between two requests for lives, the inbox's size and the chat's twenty lines a minute hold for one who
// leaves and comes back over and over, and a refused request to join stands for the join cooldown.
TEST_F(TeamDirectoryTest, LeavingAndRejoiningBendsNoneOfTheTeamsLimits) {
    const Player asker = LoggedIn();
    const std::string tag = TagOf(asker);
    const std::string team = OpenTeam;
    // Gives a copy of the messages, as a plain auto return drops the reference, so the result
    // outlives the parsed answer.
    const auto inbox = [&] {
        return Json::Parse(Send("GET", "/game/inbox", {}, asker.token).body).At("inboxMessages");
    };
    std::string token = Post(asker, team + "/join").At("team").At("chatToken").AsString();
    EXPECT_EQ(Post(asker, team + "/lives").At("result").AsString(), "Success");
    EXPECT_EQ(inbox().Size(), 2u);
    // With 25 rounds, more than twenty lines about joining would reach the chat if each return
    // began a new count. The clock stands still meanwhile, so each further request for lives falls
    // within the same day.
    for (int round = 0; round < 25; ++round) {
        Post(asker, team + "/leave");
        // The token is taken anew each time, since leaving makes the former one useless.
        token = Post(asker, team + "/join").At("team").At("chatToken").AsString();
        EXPECT_EQ(Post(asker, team + "/lives").At("result").AsString(), "RequestLivesFailed");
    }
    EXPECT_EQ(inbox().Size(), 2u);
    const auto [socket, heard] = OpenChat("acorn1", token, 30);
    AwaitSocket([&] { return heard->HasHeard("ListMessages"); });
    const auto listed =
        std::ranges::find_if(heard->messages, [](const Json& message) { return message["type"] == "ListMessages"; });
    const auto& lines = listed->At("messages").Items();
    // The chat fills all 30 lines asked for, so the limit of 20 below is measured on a full list
    // and not met merely because there was little to count.
    EXPECT_EQ(lines.size(), 30u);
    EXPECT_LE(std::ranges::count_if(lines, [&](const Json& line) { return line["tag"] == tag; }), 20);
    socket->Close();

    for (int day = 0; day < 5; ++day) {
        // A day has 86,400 seconds; the one on top puts the clock clearly past the end of the
        // wait.
        Control("advance 86401");
        EXPECT_EQ(Post(asker, team + "/lives").At("result").AsString(), "Success");
    }
    EXPECT_EQ(inbox().Size(), 10u);

    const std::string closed = "/game/teams/" + Founds(asker, "request");
    const Player mate = LoggedIn();
    const std::string mateTag = TagOf(mate);
    EXPECT_EQ(Post(mate, closed + "/join").At("result").AsString(), "JoinRequestPending");
    EXPECT_EQ(Post(asker, closed + "/players/" + mateTag + "/reject").At("result").AsString(), "Success");
    // The same request was pending before the rejection and fails after it, although the mate
    // never was a member. A day and a second later it is pending again.
    EXPECT_EQ(Post(mate, closed + "/join").At("result").AsString(), "Failed");
    Control("advance 86401");
    EXPECT_EQ(Post(mate, closed + "/join").At("result").AsString(), "JoinRequestPending");
}

// One more socket than a player has devices for takes the place of the oldest.
TEST_F(TeamDirectoryTest, APlayerKeepsOnlyAFewChatSocketsOpen) {
    const Player member = LoggedIn();
    const std::string token = Post(member, std::string(OpenTeam) + "/join").At("team").At("chatToken").AsString();
    std::vector<std::pair<std::shared_ptr<WebSocket>, std::shared_ptr<Heard>>> sockets;
    // Four sockets are one more than a player may keep. Each is waited for until it is in the
    // chat, so that the order of their age is certain and the first is the one to go.
    for (int index = 0; index < 4; ++index) {
        sockets.push_back(OpenChat("acorn1", token));
        AwaitSocket([&] { return sockets.back().second->HasHeard("ChatUserList"); });
    }
    AwaitSocket([&] { return sockets.front().second->closedWith != 0; });
    for (std::size_t index = 1; index < sockets.size(); ++index) {
        EXPECT_EQ(sockets[index].second->closedWith, 0) << index;
    }
}

TEST_F(TeamDirectoryTest, AReportKeepsNoChatToken) {
    const Player reporter = LoggedIn();
    const std::string token = Post(reporter, std::string(OpenTeam) + "/join").At("team").At("chatToken").AsString();
    // An empty token would be found at the start of any file, and the search below would say
    // nothing.
    ASSERT_FALSE(token.empty());
    const Json report = Json::Object({{"type", "Message"}, {"topic", "Spam"}, {"chatToken", token}, {"messageId", 1}});
    EXPECT_EQ(Post(reporter, "/game/report", report.Dump()).At("status").AsString(), "Success");

    // Stops the server before its files are read, so none of them changes during the search. All
    // files of its data are searched, not just those where a report would be expected.
    m_server.reset();
    for (const std::string& file : Files::ListRecursively(m_serverData.Path())) {
        EXPECT_EQ(Files::Read(Files::Join(m_serverData.Path(), file)).find(token), std::string::npos) << file;
    }
}

} // namespace
