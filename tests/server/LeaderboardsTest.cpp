/*
 * Asks the server for its two boards of top players, the global one and the narrower one of a game
 * variant. Registering gives the session whose token goes with each request, but only the login
 * makes a player that the board can show. The control command then sets the level from which the
 * score comes.
 */
#include "engine/base/Json.h"
#include "support/ServerTest.h"

namespace {

class LeaderboardsTest : public ServerTest {
protected:
    HttpResponse Top(const std::string& path, const Skerry::Session& session) {
        return Send("GET", path, {}, {{"Kestrom-Access-Token", session.GetAccessToken().Token}});
    }
};

TEST_F(LeaderboardsTest, PlayersRankBySagaProgressAmongTheSimulated) {
    const auto session = Register();
    EXPECT_EQ(Send("GET", "/game/players/top?global=true").status, 401);
    // A valid token is not enough: without a login there is no player yet to rank, hence 404 and
    // not 401.
    EXPECT_EQ(Top("/game/players/top?global=true", *session).status, 404);

    Send("POST", "/game/login", R"({"seed": 1, "operations": []})",
         {{"Kestrom-Access-Token", session->GetAccessToken().Token}});
    Control("level 46");
    const Json everyone = Json::Parse(Top("/game/players/top?global=true", *session).body);
    const Json& own = everyone.At("playerScore");
    // The score is one less than the level: 46 - 1 = 45.
    EXPECT_EQ(own.At("sagaScore").AsInt(), 45);
    EXPECT_EQ(everyone.At("players").Items().size(), 50u);
    // Ties go by tag, and a player's is hexadecimal, so one at the top of the saga leads.
    EXPECT_EQ(everyone.At("playerPosition").AsInt(), 0);
    EXPECT_EQ(everyone.At("players")[0].At("tag").AsString(), own.At("tag").AsString());
    EXPECT_GE(everyone.At("players")[0].At("sagaScore").AsInt(), everyone.At("players")[49].At("sagaScore").AsInt());

    const Json nearby = Json::Parse(Top("/game/variant/players/top", *session).body);
    EXPECT_LT(nearby.At("totalCount").AsInt(), everyone.At("totalCount").AsInt());
    // With a score of 45, the nearby board may hold scores from 35 to 55.
    for (const Json& player : nearby.At("players").Items()) {
        EXPECT_LE(std::abs(player.At("sagaScore").AsInt() - 45), 10);
    }
}

} // namespace
