#include "engine/base/Json.h"
#include "support/ServerTest.h"

namespace {

class SupportDeskTest : public ServerTest {
protected:
    HttpResponse Desk(const std::string& method, const Skerry::Session& session, const std::string& body = {}) {
        return Send(method, "/cloud/support/1/apps/" + Parameters().ClientId + "/requests", body,
                    {{"Authorization", "Bearer " + session.GetAccessToken().Token}});
    }
};

TEST_F(SupportDeskTest, EachPlayerSeesOnlyTheirOwnRequestsAndTheirAnswers) {
    const auto asking = Register();
    const auto other = Register();
    EXPECT_EQ(Desk("POST", *asking, R"({"description": "Stuck", "customFields": {"1": "abc"}})").status, 200);
    EXPECT_EQ(Desk("POST", *asking, R"({"description": "   "})").status, 400);
    EXPECT_EQ(Desk("POST", *asking, Json::Object({{"description", std::string(5000, 'x')}}).Dump()).status, 400);
    const Json longName = Json::Object({{std::string(100'000, 'k'), "v"}});
    EXPECT_EQ(Desk("POST", *asking, Json::Object({{"description", "Stuck"}, {"customFields", longName}}).Dump()).status,
              400);
    EXPECT_EQ(Send("GET", "/cloud/support/1/apps/" + Parameters().ClientId + "/requests").status, 401);
    Control("support-answer Try again");

    const Json mine = Json::Parse(Desk("GET", *asking).body);
    ASSERT_EQ(mine.At("requests").Items().size(), 1u);
    EXPECT_EQ(mine.At("requests")[0].At("commentCount").AsInt(), 1);
    EXPECT_EQ(mine.At("requests")[0].At("comments")[0].At("body").AsString(), "Try again");
    EXPECT_EQ(Json::Parse(Desk("GET", *other).body).At("requests").Items().size(), 0u);
}

} // namespace
