/*
 * Follows the messages that a player is sent, from their listing to the claim of a gift and its
 * payment into the inventory. Most tests speak plain HTTP as the fixture's own session and read
 * the result from a new login, since the bundles of the inventory show what was paid. The last
 * test instead calls the client's PlayerComm after its session is gone, where the refusal comes
 * through the error callback.
 */
#include "backend/kit/PlayerComm.h"
#include "backend/responses/PlayerStateResponse.h"
#include "engine/reflect/Serialize.h"
#include "support/ServerTest.h"

namespace {

class MessageFeedsTest : public ServerTest {
protected:
    // One session gives both the account in the path and the bearer token, so a request made here
    // is about the sender's own messages. A test that needs the two to differ has to call Send
    // itself. Without a session given, m_session is used and must not have been reset.
    HttpResponse Cloud(const std::string& method, const std::string& rest, const std::string& body = {},
                       const Skerry::Session* session = nullptr) {
        const Skerry::Session& who = session ? *session : *m_session;
        return Send(method,
                    "/cloud/playercomm/1/apps/" + Parameters().ClientId + "/players/" + who.GetAccountId() + rest, body,
                    {{"Authorization", "Bearer " + who.GetAccessToken().Token}});
    }

    // Each call asks the server anew, so the state returned shows what earlier claims have
    // changed.
    PlayerStateResponse Login() {
        const HttpResponse response = Send("POST", "/game/login", R"({"seed": 1, "operations": []})",
                                           {{"Kestrom-Access-Token", m_session->GetAccessToken().Token}});
        EXPECT_EQ(response.status, 200) << response.body;
        return FromJsonText<PlayerStateResponse>(response.body);
    }

    // Counts bundles and not the items in them, so one gift counts as 1 whatever it holds.
    static long Gifts(const PlayerStateResponse& state) {
        return std::ranges::count(state.Inventory->Bundles, BundleSourceType::PlayerCommReward,
                                  &InventoryItemBundle::Source);
    }

    // Initialised while the fixture is constructed, after its ServerTest base, so the player is
    // registered before SetUp and the test body run.
    std::unique_ptr<Skerry::Session> m_session = Register();
};

TEST_F(MessageFeedsTest, AGiftIsClaimedOnceAndPaidOnce) {
    Login();
    const Json messages = Json::Parse(Cloud("GET", "/messages?feeds=news&max=50").body);
    EXPECT_EQ(messages.At("feeds")[0].At("messages")[0].At("id").AsString(), "welcome");
    const Json& gift = messages.At("directMessages")[0];
    EXPECT_EQ(gift.At("id").AsString(), "welcome_gift");
    EXPECT_TRUE(gift.At("schedule").IsObject());
    EXPECT_FALSE(gift.At("elements")[3].Has("itemType"));

    const std::string claim = R"({"messageId": "welcome_gift"})";
    // The status tells the cases apart: 200 for the first claim, 409 for a repeated one, and 404
    // for "welcome", which is listed in a feed and not among the direct messages.
    EXPECT_EQ(Cloud("POST", "/claim", claim).status, 200);
    EXPECT_EQ(Cloud("POST", "/claim", claim).status, 409);
    EXPECT_EQ(Cloud("POST", "/claim", R"({"messageId": "welcome"})").status, 404);
    // The second login shows that the reward is not paid again each time the state is loaded.
    EXPECT_EQ(Gifts(Login()), 1);
    EXPECT_EQ(Gifts(Login()), 1);
    const Json again = Json::Parse(Cloud("GET", "/messages?feeds=news").body);
    EXPECT_TRUE(again.At("directMessages")[0].At("elements")[3].Has("claimed"));

    // Another player's messages are out of reach, and their own gift is still theirs to claim.
    const auto other = Register();
    // The path names the other account while the token is m_session's, a mix that Cloud cannot
    // make.
    const HttpResponse stolen = Send(
        "POST", "/cloud/playercomm/1/apps/" + Parameters().ClientId + "/players/" + other->GetAccountId() + "/claim",
        claim, {{"Authorization", "Bearer " + m_session->GetAccessToken().Token}});
    EXPECT_EQ(stolen.status, 403);
    // This also shows that the refused claim did not use up the other player's gift.
    EXPECT_EQ(Cloud("POST", "/claim", claim, other.get()).status, 200);
}

TEST_F(MessageFeedsTest, AControlSendsAPlayerADirectMessage) {
    Login();
    Control(R"(player-message {"id": "news", "elements": []})");
    const Json messages = Json::Parse(Cloud("GET", "/messages?feeds=news").body);
    // The welcome gift comes first, so the message sent by the control is at index 1.
    ASSERT_EQ(messages.At("directMessages").Items().size(), 2u);
    EXPECT_EQ(messages.At("directMessages")[1].At("id").AsString(), "news");
    // The session made by Register lives until the end of the whole expression, so its pointer
    // holds for the request. This player has the welcome gift alone: the control's message went to
    // one player.
    EXPECT_EQ(Json::Parse(Cloud("GET", "/messages?feeds=news", {}, Register().get()).body)
                  .At("directMessages")
                  .Items()
                  .size(),
              1u);
}

TEST_F(MessageFeedsTest, AnExpiredGiftIsNoLongerListedAndCannotBeClaimed) {
    Login();
    Cloud("GET", "/messages?feeds=news");
    Control("advance " + std::to_string(15 * 24 * 3600));
    const Json messages = Json::Parse(Cloud("GET", "/messages?feeds=news").body);
    EXPECT_EQ(messages.At("directMessages").Items().size(), 0u);
    EXPECT_EQ(messages.At("feeds")[0].At("messages")[0].At("id").AsString(), "welcome");
    // An expired gift answers 410, unlike the 404 of an unknown one and the 409 of one already
    // claimed.
    EXPECT_EQ(Cloud("POST", "/claim", R"({"messageId": "welcome_gift"})").status, 410);
    EXPECT_EQ(Gifts(Login()), 0);
}

// A request made after the player's session has ended is refused, and says which request it was.
TEST_F(MessageFeedsTest, ARequestAfterTheSessionHasEndedSaysWhichItWas) {
    using Skerry::PlayerComm;
    // Has to be made while m_session still exists, since it is built from it; the reset below then
    // ends the session under it.
    const auto comm = std::make_shared<PlayerComm>(*m_session, std::vector<std::string>());
    const auto message = std::make_shared<Skerry::DirectMessage>();
    message->Read(Json::Parse(R"({"id": "welcome_gift", "elements": []})"));
    m_session.reset();

    using Request =
        void (PlayerComm::*)(PlayerComm::MessagePtr, PlayerComm::SuccessCallback, PlayerComm::ErrorCallback);
    const std::pair<Request, const char*> cases[] = {
        {&PlayerComm::MarkMessageAsRead, "Can't perform request - session was disposed!"},
        {&PlayerComm::ClaimMessageReward, "ClaimDirectMessageReward: can't perform request - session was disposed!"},
        {&PlayerComm::ReportViewEvent, "Report: can't perform request - session was disposed!"},
    };
    for (const auto& [request, told] : cases) {
        SCOPED_TRACE(told);
        // Declared anew for each case, so the answer to one request cannot end the wait for the
        // next.
        std::optional<std::string> refusal;
        ((*comm).*request)(message, {Owner::Run(), [] { FAIL() << "The request was sent"; }},
                           {Owner::Run(), [&refusal](int, const std::string& reason) { refusal = reason; }});
        Await([&] { return refusal.has_value(); });
        // An empty optional equals no text, so a refusal that never came fails here too.
        EXPECT_EQ(refusal, told);
    }
}

} // namespace
