/*
 * Writes support requests as players, answers them through a control command and reads back what
 * each player is shown. The first test covers ownership and refused input, the second the cap on
 * one player's requests, and the third the memory budget shared by everyone. Requests are listed
 * from oldest to newest, which lets the tests read from both ends of a list what was dropped and
 * what was kept.
 */
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "support/ServerTest.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class SupportDeskTest : public ServerTest {
protected:
    // The path names no account: the token alone tells the server whose requests to add to or
    // list.
    HttpResponse Desk(const std::string& method, const Skerry::Session& session, const std::string& body = {}) {
        return Send(method, "/cloud/support/1/apps/" + Parameters().ClientId + "/requests", body,
                    {{"Authorization", "Bearer " + session.GetAccessToken().Token}});
    }
};

TEST_F(SupportDeskTest, EachPlayerSeesOnlyTheirOwnRequestsAndTheirAnswers) {
    const auto asking = Register();
    const auto other = Register();
    EXPECT_EQ(Desk("POST", *asking, R"({"description": "Stuck", "customFields": {"1": "abc"}})").status, 200);
    // The sender stays the same as in the accepted request above, so each 400 is due to the body:
    // a blank description, one of 5000 characters, and a custom field whose name has 100,000.
    EXPECT_EQ(Desk("POST", *asking, R"({"description": "   "})").status, 400);
    EXPECT_EQ(Desk("POST", *asking, Json::Object({{"description", std::string(5000, 'x')}}).Dump()).status, 400);
    const Json longName = Json::Object({{std::string(100'000, 'k'), "v"}});
    EXPECT_EQ(Desk("POST", *asking, Json::Object({{"description", "Stuck"}, {"customFields", longName}}).Dump()).status,
              400);
    EXPECT_EQ(Send("GET", "/cloud/support/1/apps/" + Parameters().ClientId + "/requests").status, 401);
    Control("support-answer Try again");

    const Json mine = Json::Parse(Desk("GET", *asking).body);
    // A count of one shows that the refused requests left nothing behind.
    ASSERT_EQ(mine.At("requests").Items().size(), 1u);
    EXPECT_EQ(mine.At("requests")[0].At("commentCount").AsInt(), 1);
    EXPECT_EQ(mine.At("requests")[0].At("comments")[0].At("body").AsString(), "Try again");
    EXPECT_EQ(Json::Parse(Desk("GET", *other).body).At("requests").Items().size(), 0u);
}

TEST_F(SupportDeskTest, APlayerWhoWritesOnAndOnLosesOnlyTheOldestRequests) {
    const auto asking = Register();
    const auto write = [&](int number) {
        return Desk("POST", *asking, Json::Object({{"description", Format("Stuck {0}", number)}}).Dump()).status;
    };
    EXPECT_EQ(write(1), 200);
    // The first request has an answer when the later ones push it out, so being answered does not
    // keep a request.
    Control("support-answer Try again");
    for (int number = 2; number <= 52; ++number) {
        ASSERT_EQ(write(number), 200);
    }

    const Json listed = Json::Parse(Desk("GET", *asking).body);
    const Json::ItemList& kept = listed.At("requests").Items();
    // Of 52 requests the newest 50 stay, so 1 and 2 are gone and the list begins with 3.
    ASSERT_EQ(kept.size(), 50u);
    EXPECT_EQ(kept.front().At("description").AsString(), "Stuck 3");
    EXPECT_EQ(kept.back().At("description").AsString(), "Stuck 52");
    // The space after the number matters: without it, "Stuck 1" would also be found in "Stuck 10"
    // to "Stuck 19", which are kept.
    EXPECT_EQ(Control("support-requests").find("Stuck 1 "), std::string::npos);
}

// The requests of everyone stay within the server's budget, however many players write: the oldest of the biggest
// writers go first, until they hold nearly alike, and the few of one who writes little stay.
TEST_F(SupportDeskTest, EveryonesRequestsStayWithinTheServersBudgetTheBiggestWritersGivingWay) {
    // Set before the restart, so that the server starts with this limit. In bytes it is 0.1 ×
    // 1,048,576, or 104,857 when cut to a whole number.
    m_serverLimits.supportMegabytes = 0.1;
    RestartServer();
    const std::int64_t budget = 104'857;
    std::vector<std::unique_ptr<Skerry::Session>> players;
    for (const int player : {0, 1, 2}) {
        players.push_back(Register());
        // Each description has 5 + 3990 = 3995 characters, so the 42 requests come to 167,790
        // bytes and cannot all fit in the budget.
        for (int number = 0; number < (player < 2 ? 20 : 2); ++number) {
            const std::string description = Format("{0}/{1:D2} ", player, number) + std::string(3990, 'd');
            ASSERT_EQ(Desk("POST", *players.back(), Json::Object({{"description", description}}).Dump()).status, 200);
        }
    }
    std::int64_t kept = 0;
    std::vector<std::vector<std::string>> starts;
    for (const auto& player : players) {
        starts.emplace_back();
        const Json listed = Json::Parse(Desk("GET", *player).body);
        for (const Json& request : listed.At("requests").Items()) {
            kept += static_cast<std::int64_t>(request.At("description").AsString().size());
            starts.back().push_back(request.At("description").AsString().substr(0, 5));
        }
    }
    EXPECT_LE(kept, budget);
    // Together the two bounds leave room for 25 or 26 descriptions: 25 × 3995 = 99,875 lies
    // between 96,837 and 104,857, while 24 are too few and 27 too many. The server may therefore
    // not drop much more than it needs to.
    EXPECT_GT(kept, budget - 2 * 4010);
    EXPECT_EQ(starts[2], (std::vector<std::string>{"2/00 ", "2/01 "}));
    // The biggest give way an eighth of what they hold at a time while they are nearly alike.
    EXPECT_LE(std::abs(std::ssize(starts[0]) - std::ssize(starts[1])), 20 / 8 + 1);
    for (std::size_t player = 0; player < 2; ++player) {
        ASSERT_FALSE(starts[player].empty());
        // The newest request of each big writer is still there, as the oldest are dropped first.
        EXPECT_EQ(starts[player].back(), Format("{0}/19 ", player));
    }
}

} // namespace
