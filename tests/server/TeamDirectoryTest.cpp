#include "backend/responses/PlayerStateResponse.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/reflect/Serialize.h"
#include "meta/economy/rules/InventoryItemList.h"
#include "support/ServerTest.h"

namespace {

// A seeded team that anyone may join.
constexpr const char* OpenTeam = "/game/teams/acorn1";

class TeamDirectoryTest : public ServerTest {
protected:
    struct Player {
        std::unique_ptr<Skerry::Session> session;
        HttpFields token;
    };

    Player LoggedIn() {
        Player player{Register(), {}};
        player.token = {{"Kestrom-Access-Token", player.session->GetAccessToken().Token}};
        EXPECT_EQ(Send("POST", "/game/login", R"({"seed": 1, "operations": []})", player.token).status, 200);
        return player;
    }

    Json Post(const Player& player, const std::string& path, const std::string& body = "{}") {
        const HttpResponse response = Send("POST", path, body, player.token);
        EXPECT_EQ(response.status, 200) << path << " " << response.body;
        return Json::Parse(response.body);
    }

    int Coins(const Player& player) {
        const auto state =
            FromJson<PlayerStateResponse>(Post(player, "/game/operation/apply", R"({"operations": []})"));
        InventoryItemList list;
        list.stackedItems = state.Inventory->Items;
        return list.CountOf(ItemType::Currency, "HardCoin");
    }
};

TEST_F(TeamDirectoryTest, ALifeSentPaysTheGiverOnceAndOnlyAMemberActsOnTheTeam) {
    const Player asker = LoggedIn();
    const Player giver = LoggedIn();
    const Player stranger = LoggedIn();
    EXPECT_EQ(Post(asker, std::string(OpenTeam) + "/join").At("result").AsString(), "Success");
    EXPECT_EQ(Post(giver, std::string(OpenTeam) + "/join").At("result").AsString(), "Success");

    const Json asked = Post(asker, std::string(OpenTeam) + "/lives");
    const std::string requestId = asked.At("team").At("livesRequests")[0].At("requestId").AsString();
    const std::string sent = std::string(OpenTeam) + "/lives/" + requestId;

    // The coin that the game shows at once must outlive the next state from the server.
    const int coins = Coins(giver);
    EXPECT_EQ(Post(giver, sent).At("result").AsString(), "Success");
    EXPECT_EQ(Post(giver, sent).At("result").AsString(), "SendLivesFailed");
    EXPECT_EQ(Coins(giver), coins + 1);

    const std::string asTeam[] = {sent, std::string(OpenTeam) + "/lives", std::string(OpenTeam) + "/leave",
                                  std::string(OpenTeam), std::string(OpenTeam) + "/players/ZFERN001/kick"};
    for (const std::string& path : asTeam) {
        EXPECT_EQ(Send("POST", path, R"({"description": "Ours now"})", stranger.token).status, 403) << path;
    }
}

TEST_F(TeamDirectoryTest, AMalformedTeamIsRefusedAndLeavesTheTeamsReadable) {
    const Player founder = LoggedIn();
    Control("inventory Currency HardCoin 1000");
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
    EXPECT_EQ(Coins(founder), 1000);
    EXPECT_EQ(Send("GET", "/game/teams/search?keyword=", {}, founder.token).status, 200);
}

TEST_F(TeamDirectoryTest, AReportKeepsNoChatToken) {
    const Player reporter = LoggedIn();
    const std::string token = Post(reporter, std::string(OpenTeam) + "/join").At("team").At("chatToken").AsString();
    ASSERT_FALSE(token.empty());
    const Json report = Json::Object({{"type", "Message"}, {"topic", "Spam"}, {"chatToken", token}, {"messageId", 1}});
    EXPECT_EQ(Post(reporter, "/game/report", report.Dump()).At("status").AsString(), "Success");

    m_server.reset();
    for (const std::string& file : Files::ListRecursively(m_serverData.Path())) {
        EXPECT_EQ(Files::Read(Files::Join(m_serverData.Path(), file)).find(token), std::string::npos) << file;
    }
}

} // namespace
