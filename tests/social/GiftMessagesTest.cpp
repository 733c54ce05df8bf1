/*
 * Puts gift bundles on the test server, restarts the game so that it meets them, and follows each
 * from its popup to the coins it pays. Coins are counted on the server, after a sync, so a gift
 * that was merely shown does not pass for a claimed one. A further restart shows that a claimed
 * gift does not come back.
 */
#include "engine/base/Json.h"
#include "support/GameTest.h"

namespace {

class GiftMessagesTest : public GameTest {
protected:
    GiftMessagesTest() { Run("to-map"); }

    // A message given as a JSON string is sent as it stands, which lets a test send one that
    // cannot be parsed; other values are dumped to JSON text first. Either way the bundle's
    // message is a string.
    void Gift(const std::string& id, const Json& message, bool withItems = true) {
        Json items = Json::Array();
        if (withItems)
            items.Items().push_back(Json::Object({{"type", "Currency"}, {"id", "HardCoin"}, {"amount", 25}}));
        const Json bundle = Json::Object({{"id", id},
                                          {"source", "Gift"},
                                          {"message", message.IsString() ? message.AsString() : message.Dump()},
                                          {"items", std::move(items)}});
        m_driver.ServerControl({"put-bundle", bundle.Dump()});
    }
};

TEST_F(GiftMessagesTest, AGiftShowsInThePopupOfItsKindInThePlayersLanguageAndIsClaimedOnce) {
    const Json welcome = Json::Parse(R"({"messageType": 0,
        "title": [{"lang": "de-DE", "text": "Hallo!"}, {"lang": "en-EN", "text": "Hello from the workshop"}],
        "body": [{"lang": "de-DE", "text": "Ein Geschenk"}]})");
    Gift("gift_1", welcome);
    Run("restart\nwait WelcomeGiftPopup\nseconds 1");
    Run("expect-text WelcomeGiftPopup/Panel/Ribbon/Title \"Hello from the workshop\"");
    // The body has a German text alone, so that one is shown although the title beside it is in
    // English.
    Run("expect-text WelcomeGiftPopup/Panel/Message \"Ein Geschenk\"");
    // Counted with the popup still open, so the 25 coins below can come only from the tap on Ok.
    const int before = ServerCount("Currency", "HardCoin");
    Run("tap WelcomeGiftPopup/Panel/Buttons/Ok\nwait-gone WelcomeGiftPopup\nseconds 2");
    EXPECT_TRUE(Sync());
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), before + 25);
    Run("restart\nto-map\nseconds 2\nexpect-gone WelcomeGiftPopup");
}

TEST_F(GiftMessagesTest, AGiftOfAKindWithoutAPopupIsClaimedUnseenAndAnUnreadableOneBlocksNoOther) {
    const int before = ServerCount("Currency", "HardCoin");
    Gift("update", Json::Parse(R"({"messageType": 2})"));
    // This first gift has no popup to wait for. Its 25 coins are part of the 75 counted at the
    // end.
    Run("restart\nto-map\nseconds 2\nexpect-gone GenericGiftPopup");
    // The unreadable message is offered as a plain gift, without its texts, and the next gift follows it.
    Gift("broken", Json("not a message"));
    Gift("welcome", Json::Parse(R"({"messageType": 0, "title": [{"lang": "en-EN", "text": "Hello"}]})"));
    Run("restart\nwait GenericGiftPopup\nseconds 1");
    Run("tap GenericGiftPopup/Panel/Buttons/Ok\nwait-gone GenericGiftPopup");
    // The second popup is awaited after another restart.
    Run("restart\nwait WelcomeGiftPopup\nseconds 1\nexpect-text WelcomeGiftPopup/Panel/Ribbon/Title Hello");
    Run("tap WelcomeGiftPopup/Panel/Buttons/Ok\nwait-gone WelcomeGiftPopup\nseconds 2");
    EXPECT_TRUE(Sync());
    const std::string bundles = m_driver.ServerControl({"state", "inventory"});
    // The quotes belong to the search, so that only a whole id matches.
    for (const char* id : {"\"update\"", "\"broken\"", "\"welcome\""})
        EXPECT_EQ(bundles.find(id), std::string::npos) << id;
    // Three gifts of 25 each: the unseen one, the unreadable one and the welcome.
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), before + 75);
    Run("restart\nto-map\nseconds 2\nexpect-gone GenericGiftPopup\nexpect-gone WelcomeGiftPopup");
}

} // namespace
