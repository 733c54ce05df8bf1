/*
 * Checks player messages at two depths. The plain tests build a model straight from JSON and look
 * at its texts, flags, buttons and links. The fixture tests put messages on the test server, let
 * the game take them in by a restart or a sync, and then tap through the inbox or ask its
 * controller. Many of those messages are pinned, so that they sort first and the tap on an inbox
 * entry reaches them. Coins are read from the server, and opened pages from the desktop device's
 * record.
 */
#include <gmock/gmock.h>

#include "backend/kit/PlayerComm.h"
#include "backend/session/SkerryServices.h"
#include "core/services/IUserPrefs.h"
#include "engine/base/Json.h"
#include "engine/device/DesktopDevice.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "services/settings/SettingsPopup.h"
#include "social/messages/PlayerCommController.h"
#include "social/messages/PlayerCommControllerLogic.h"
#include "social/messages/SettingsMessageButton.h"
#include "support/GameTest.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"

namespace {

// A message as the backend sends it, with custom elements of "name": {properties}.
std::shared_ptr<Skerry::Message> KitMessage(const std::string& id, const std::string& elements) {
    // The elements are pasted between the brackets as they are, so callers pass valid JSON objects
    // with commas between them.
    auto message = std::make_shared<Skerry::DirectMessage>();
    message->Read(Json::Parse(R"({"id": ")" + id + R"(", "elements": [)" + elements + "]}"));
    return message;
}

std::string Custom(const std::string& name, const std::string& properties) {
    return R"({"type": "Custom", "name": ")" + name + R"(", "properties": )" + properties + "}";
}

// The title's name has a capital here and none in other messages, and both are accepted. The
// body's raw text holds two backslashes, which JSON reads as one backslash and an n; GetBody is
// expected to turn that pair into a real line break.
const std::string Texts =
    Custom("Title", R"({"en-EN": "Hello", "de-DE": "Hallo"})") + "," + Custom("body", R"({"en-EN": "One\\nTwo"})");

// Returns null when Init refuses the message, so a test can check for refusal and for content with
// the same call.
std::shared_ptr<MessageData> Model(const std::string& elements) {
    auto model = std::make_shared<MessageData>();
    return model->Init(KitMessage("m", elements), nullptr, MessageData::DirectMessageFeed) ? model : nullptr;
}

// Lists the button labels in order and adds "!" to one that has no action. A model without a list
// of buttons gives an empty result.
std::vector<std::string> Labels(const MessageData& model) {
    std::vector<std::string> labels;
    for (const ButtonData& button : model.button.value_or(std::vector<ButtonData>())) {
        labels.push_back(button.label + (button.action ? "" : "!"));
    }
    return labels;
}

TEST(PlayerMessages, AMessageNeedsAnEnglishTitleAndBodyAndFallsBackToThem) {
    // Both texts are there, but in German alone, and the message is refused. The next one has an
    // English title and no body, and is refused too.
    EXPECT_FALSE(Model(Custom("title", R"({"de-DE": "Hallo"})") + "," + Custom("body", R"({"de-DE": "Text"})")));
    EXPECT_FALSE(Model(Custom("title", R"({"en-EN": "Hi"})")));
    const auto model = Model(Texts);
    ASSERT_TRUE(model);
    bool isDefault = false;
    EXPECT_EQ(model->GetTitle("de-DE", isDefault), "Hallo");
    EXPECT_FALSE(isDefault);
    // The body has no Russian text, so the English one is returned and isDefault reports the
    // fallback. The German title above was found, so there it stayed false.
    EXPECT_EQ(model->GetBody("ru-RU", isDefault), "One\nTwo");
    EXPECT_TRUE(isDefault);
    EXPECT_FALSE(model->HasButtons());
}

// Text, an empty value and a fraction count as not set, just like zero and negative numbers. The
// icon beside the flag is checked as well, so a bad flag must not spoil the other properties.
TEST(PlayerMessages, FlagsAreWholeNumbersAboveZero) {
    const std::pair<const char*, bool> cases[] = {{"2", true},    {"1", true}, {"0", false},  {"-1", false},
                                                  {"yes", false}, {"", false}, {"1.5", false}};
    for (const auto& [value, set] : cases) {
        SCOPED_TRACE(value);
        const auto model =
            Model(Texts + "," + Custom("properties", std::string(R"({"pinned": ")") + value + R"(", "icon": "gift"})"));
        EXPECT_EQ(model->pinned, set);
        EXPECT_EQ(model->icon, "gift");
    }
}

TEST(PlayerMessages, TheButtonsFollowWhatTheMessageHolds) {
    const std::string reward = R"({"type": "Reward", "name": "coins", "product": "HardCoin", "quantity": 5})";
    const std::string survey = R"({"type": "Survey", "name": "survey", "id": "s", "url": "https://example.org/s"})";
    const std::string link =
        Custom("weblink", R"({"android_link": "https://a", "web_link": "https://b", "label": "webpage"})");
    // A survey takes the place of a link, so the first case gives two buttons for three elements.
    // The claim comes after the survey or link, even when the reward stands first in the message.
    // The "!" marks buttons that keep their label but get no action, as with "close_not_read" and
    // the unknown "dance".
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {survey + "," + reward + "," + link, {"survey", "claim"}},
        {reward, {"claim"}},
        {link + "," + reward, {"webpage", "claim"}},
        {Custom("button", R"({"Label": "close", "Action": "close"})"), {"close"}},
        {Custom("button", R"({"Label": "later", "Action": "close_not_read"})"), {"later!"}},
        {Custom("button", R"({"Label": "x", "Action": "dance"})"), {"x!"}},
        {"", {}},
    };
    for (const auto& [elements, labels] : cases) {
        SCOPED_TRACE(elements);
        const auto model = Model(Texts + (elements.empty() ? "" : "," + elements));
        ASSERT_TRUE(model);
        EXPECT_EQ(Labels(*model), labels);
    }
    // With a survey in the message the link's address is not taken over, which matches the missing
    // link button above.
    const auto surveyed = Model(Texts + "," + survey + "," + link);
    EXPECT_TRUE(surveyed->url.empty());
    EXPECT_EQ(surveyed->GetMessageAnalytics("auto_open", "close_popup").Find("locked_rewards")->c_str(),
              std::string("0"));
    // The web link becomes the backup address. Two equal rewards are listed one after the other
    // and not added up to x10.
    const auto linked = Model(Texts + "," + link + "," + reward + "," + reward);
    EXPECT_EQ(linked->backUpUrl, "https://b");
    EXPECT_EQ(*linked->GetMessageAnalytics("message_acted", "none").Find("rewards"), "HardCoin x5, HardCoin x5");
}

// The scheme may be in capitals, but it has to be http or https with a host after it, and a space
// or line break spoils the address.
TEST(PlayerMessages, OnlyAWebPagesAddressIsTakenAsALink) {
    const std::pair<const char*, bool> cases[] = {{"https://example.org/news?a=1", true},
                                                  {"HTTP://example.org", true},
                                                  {"file:///etc/passwd", false},
                                                  {"javascript:alert(1)", false},
                                                  {"mailto:a@example.org", false},
                                                  {"https://exa mple.org", false},
                                                  {"https://example.org/\n--x", false},
                                                  {"https://", false},
                                                  {"example.org", false},
                                                  {"-oProxyCommand=x", false}};
    for (const auto& [link, kept] : cases) {
        SCOPED_TRACE(link);
        // Quoting escapes the line break in one of the cases, so the message stays valid JSON and
        // the link itself is what gets judged.
        const std::string quoted = Json::Quote(link);
        // The same text is given as both links, so url and backUpUrl are held to the same rule. A
        // refused link is left empty and the message is still accepted.
        const auto model = Model(Texts + "," +
                                 Custom("weblink", R"({"label": "webpage", "android_link": )" + quoted +
                                                       R"(, "web_link": )" + quoted + "}"));
        ASSERT_TRUE(model);
        EXPECT_EQ(model->url, kept ? link : "");
        EXPECT_EQ(model->backUpUrl, kept ? link : "");
    }
}

TEST(PlayerMessages, TitlesAreCutAtAWord) {
    const std::string long45 = "Forty five letters of a title that runs on on";
    // The first 30 characters end with the space after "title", so the cut falls there and leaves
    // 29 letters and the ellipsis. Without a space the cut falls at 30 exactly. A text of 30
    // characters already counts as too long, while one of 29 is returned unchanged.
    EXPECT_EQ(SettingsMessageButton::TruncateAtWord(long45, 30), "Forty five letters of a title\u2026");
    EXPECT_EQ(SettingsMessageButton::TruncateAtWord(std::string(29, 'a'), 30), std::string(29, 'a'));
    EXPECT_EQ(SettingsMessageButton::TruncateAtWord(std::string(30, 'a'), 30), std::string(30, 'a') + "\u2026");
    EXPECT_EQ(SettingsMessageButton::TruncateAtWord(std::string(40, 'b'), 30), std::string(30, 'b') + "\u2026");
}

class PlayerCommTest : public GameTest {
protected:
    // The id serves as the English title too, so a test can tell from the title shown which
    // message is open. The properties are raw JSON, "{}" for none.
    void Message(const std::string& id, const std::string& properties) {
        const std::string body = R"({"id": ")" + id + R"(", "elements": [)" +
                                 Custom("title", R"({"en-EN": ")" + id + R"("})") + "," +
                                 Custom("body", R"({"en-EN": "Text"})") + "," + Custom("properties", properties) + "]}";
        m_driver.ServerControl({"player-message", body});
    }

    // The service is registered under its interface, and the tests need methods of the class
    // behind it.
    static Ref<PlayerCommController> Controller() {
        return Service<IPlayerCommController>().As<PlayerCommController>();
    }
    PlayerCommControllerLogic& Logic() { return *Controller()->Logic(); }

    // The ids in the order the controller lists them, so that order and membership can both be
    // compared.
    std::vector<std::string> Sorted() {
        std::vector<std::string> ids;
        for (const auto& message : Controller()->SortedMessages()) {
            ids.push_back(message->Id());
        }
        return ids;
    }
};

// A gift that another device of the player has collected while this one was showing it: its Collect is refused as
// made already, and the gift leaves the inbox at once with a word of why, in place of a try that never comes true.
TEST_F(PlayerCommTest, AGiftCollectedOnAnotherDeviceLeavesTheInboxWhenCollectedAgain) {
    Run("to-map");
    ASSERT_TRUE(Sync());
    const int coins = ServerCount("Currency", "HardCoin");
    const std::string reward =
        R"({"type": "Reward", "name": "coins", "product": "HardCoin", "quantity": 7, "itemType": "Currency"})";
    int paid = 0;
    for (const std::string language : {"en", "de", "ru", "ar"}) {
        SCOPED_TRACE(language);
        const std::string id = "gift-" + language;
        // Pinned and unread, the gift sorts first, so the inbox entry tapped below is this one.
        m_driver.ServerControl({"player-message", R"({"id": ")" + id + R"(", "elements": [)" +
                                                      Custom("title", R"({"en-EN": ")" + id + R"("})") + "," +
                                                      Custom("body", R"({"en-EN": "Text"})") + "," +
                                                      Custom("properties", R"({"pinned": "1"})") + "," + reward +
                                                      "]}"});
        Run("language " + language + "\nto-map\nseconds 2");
        const auto listed = Controller()->SortedMessages();
        // Searches by id through a projection. The iterator points into listed, which therefore
        // has to stay alive until the claim below is made.
        const auto gift = std::ranges::find(listed, id, [](const auto& message) { return message->Id(); });
        ASSERT_NE(gift, listed.end());

        // The other device collects it, after this one last heard of the inbox.
        static bool claimedElsewhere = false;
        // A static needs no capture in the callback and outlives this turn of the loop. Its
        // initializer runs just once, so it is set back here for each language.
        claimedElsewhere = false;
        // The claim goes straight to the service and past the controller, so the inbox still lists
        // the gift and its button can be tapped below.
        Service<SkerryServices>()->PlayerComm()->ClaimMessageReward((*gift)->message, [] { claimedElsewhere = true; },
                                                                    {});
        Run("seconds 1");
        ASSERT_TRUE(claimedElsewhere);
        paid += 7;

        Run("tap SettingsButton\nwait-tappable InboxEntry\ntap InboxEntry\nwait-tappable Buttons/Action");
        Run("expect-text Message/Title " + id + "\ntap Buttons/Action\nwait PlayerCommErrorPopup\nseconds 1");
        Picture("gift-collected-before-" + language);
        // The words are compared in English alone; the other languages are covered by the pictures
        // and by how the popup behaves.
        if (language == "en") {
            Run("expect-text PlayerCommErrorPopup/Panel/Ribbon/Title \"Already collected\"");
            Run("expect-text PlayerCommErrorPopup/Panel/Message \"This gift has already been collected, perhaps on "
                "another device, so it has left your inbox.\"");
        }
        // The popup must offer no way to support here, since nothing is left to put right.
        Run("expect-gone PlayerCommErrorPopup/Panel/Buttons/Support\ntap PlayerCommErrorPopup/Panel/Buttons/Ok");
        Run("wait-gone PlayerCommErrorPopup\nexpect-gone Message/Title\nexpect-shown Inbox/List\nseconds 1");
        Picture("gift-collected-before-list-" + language);
        EXPECT_THAT(Sorted(), testing::Not(testing::Contains(id)));
        // A reward popup would mean that the refused claim was celebrated as if it had paid.
        EXPECT_FALSE(Scenes::Find("SimpleRewardPopup"));
        Run("close-popups");
    }
    // Each paid once, to the device that collected it.
    Run("restart\nto-map\nseconds 2");
    // The two messages left are the welcome and its gift. The four collected gifts must not return
    // with a fresh load.
    EXPECT_EQ(Controller()->SortedMessages().size(), 2u);
    EXPECT_TRUE(Sync());
    // Four languages at 7 coins each make 28. A gift paid to both devices would push the count
    // above that.
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), coins + paid);
}

TEST_F(PlayerCommTest, PinnedUnreadComeFirstAndReadOnesLast) {
    Run("to-map");
    Message("plain", "{}");
    Message("pinned", R"({"pinned": "1"})");
    Run("restart\nto-map\nseconds 2");
    EXPECT_EQ(Sorted(), (std::vector<std::string>{"pinned", "welcome_gift", "plain", "welcome"}));
    // Four messages are listed and three are unread: the welcome, last in the order, has been read
    // already.
    EXPECT_EQ(Controller()->UnreadCount(), 3);

    // Index 2 is "plain". Once read it moves behind "welcome", which was read earlier, and the
    // unread count drops from 3 to 2.
    Controller()->SetMessageRead(Controller()->SortedMessages().at(2));
    // The order is built anew after the change, so the next listing reflects it.
    Controller()->ResetAllMessagesSorted();
    EXPECT_EQ(Sorted(), (std::vector<std::string>{"pinned", "welcome_gift", "welcome", "plain"}));
    EXPECT_EQ(Controller()->UnreadCount(), 2);
}

// A message with a reward shows the loading overlay while its button's action runs; a close, or a survey whose page
// could not be shown, leaves nothing to wait for.
class LoadingOverlayTest : public PlayerCommTest,
                           public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(LoadingOverlayTest, GoesWhenTheButtonLeavesNothingToWaitFor) {
    const auto [id, element] = GetParam();
    const std::string reward = R"({"type": "Reward", "name": "coins", "product": "HardCoin", "quantity": 5})";
    Run("to-map");
    m_driver.ServerControl({"player-message", std::string(R"({"id": ")") + id + R"(", "elements": [)" +
                                                  Custom("title", std::string(R"({"en-EN": ")") + id + R"("})") + "," +
                                                  Custom("body", R"({"en-EN": "Text"})") + "," +
                                                  Custom("properties", R"({"pinned": "1"})") + "," + reward + "," +
                                                  element + "]}"});
    // The browser is told to fail after the restart and before the tap, so the survey's page
    // cannot be shown. The closing case opens no page and is not affected.
    Run("restart\nto-map\nseconds 2\ndevice-answers browser failed");
    Run("tap SettingsButton\nwait-tappable InboxEntry\ntap InboxEntry\nwait-tappable Buttons/Action");
    Run(std::string("expect-text Message/Title ") + id + "\ntap Buttons/Action\nseconds 1");
    // The overlay has to be gone a second after the tap, whichever of the two buttons was used.
    Run("expect-gone Message/Loading");
}

// The first string of each pair is message id, title and test name at once, so it has to keep to
// the letters, digits and underscores that GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(
    PlayerCommTest, LoadingOverlayTest,
    testing::Values(
        std::pair<std::string, std::string>{
            "closing", R"({"type": "Custom", "name": "button", "properties": {"Label": "close", "Action": "close"}})"},
        std::pair<std::string, std::string>{
            "surveyed", R"({"type": "Survey", "name": "survey", "id": "s", "url": "https://example.org/s"})"}),
    [](const auto& info) { return info.param.first; });

// More rewards than the message has room for: those that fit are shown, and a claim grants them all. A button of its
// own that leads to the store gives the message a link, but no second button to set up.
struct RewardSlotsCase {
    // Used as message id, title and name of the test, so it may hold no spaces or dashes.
    std::string name;
    // An extra element placed right after the last reward. It brings its own leading comma, and is
    // empty when there is none.
    std::string button;
    // The text expected on the message's one button.
    std::string label;
    // What the tap on that button should pay in all. At 0 the button does not claim, and no reward
    // popup is awaited.
    int coins;
};

class RewardSlotsTest : public PlayerCommTest, public testing::WithParamInterface<RewardSlotsCase> {};

TEST_P(RewardSlotsTest, ShowWhatFitsAndTheClaimGrantsAll) {
    const RewardSlotsCase& tried = GetParam();
    const std::string reward =
        R"({"type": "Reward", "name": "coins", "product": "HardCoin", "quantity": 5, "itemType": "Currency"})";
    // The store's address comes from the server's configuration and is set before the restart that
    // loads the message.
    Run("to-map\nserver config GameParameterData.storeUrlGoogle https://store.example/slingcart");
    // Four rewards of 5 coins are sent, one more than the three slots checked below. A claim that
    // paid just the visible ones would give 15 instead of 20.
    m_driver.ServerControl({"player-message", R"({"id": ")" + tried.name + R"(", "elements": [)" +
                                                  Custom("title", R"({"en-EN": ")" + tried.name + R"("})") + "," +
                                                  Custom("body", R"({"en-EN": "Text"})") + "," +
                                                  Custom("properties", R"({"pinned": "1"})") + "," + reward + "," +
                                                  reward + "," + reward + "," + reward + tried.button + "]}"});
    Run("restart\nto-map\nseconds 2\ndevice-answers browser failed");
    Run("tap SettingsButton\nwait-tappable InboxEntry\ntap InboxEntry\nwait-tappable Buttons/Action");
    Run("expect-text Message/Title " + tried.name + "\nexpect-text Buttons/Action/Text " + tried.label);
    // The update button gives the message a link, and that must not bring up a second button for
    // the rewards.
    Run("expect-gone Buttons/Claim");
    Run("expect-shown Rewards/Reward1\nexpect-shown Rewards/Reward2\nexpect-shown Rewards/Reward3");

    // Counted just before the tap, so that only this button's effect is measured.
    const int before = ServerCount("Currency", "HardCoin");
    Run("tap Buttons/Action\nseconds 1");
    // The popup has to be collected and gone before the sync, or the coins might not have reached
    // the server yet.
    if (tried.coins > 0)
        Run("wait SimpleRewardPopup\nseconds 1\ntap ClaimButton\nwait-gone SimpleRewardPopup\nseconds 3");
    EXPECT_TRUE(Sync());
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), before + tried.coins);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerCommTest, RewardSlotsTest,
    testing::Values(RewardSlotsCase{"updating", "," + Custom("button", R"({"Label": "update", "Action": "update"})"),
                                    "Update", 0},
                    RewardSlotsCase{"plenty", "", "Collect", 20}),
    [](const auto& info) { return info.param.name; });

// A link in a message's text opens only when it is a web page's address.
TEST_F(PlayerCommTest, ALinkInTheTextOpensOnlyAWebPage) {
    Run("to-map");
    // Three kinds of address in one text. Only the middle one is a web page.
    const std::string body =
        "Write <link=mailto:a@example.org>to us</link> or read <link=https://example.org/news>the "
        "news</link> or <link=file:///etc/passwd>this</link>.";
    m_driver.ServerControl({"player-message", R"({"id": "links", "elements": [)" +
                                                  Custom("title", R"({"en-EN": "links"})") + "," +
                                                  Custom("body", R"({"en-EN": )" + Json::Quote(body) + "}") + "," +
                                                  Custom("properties", R"({"pinned": "1"})") + "]}"});
    Run("restart\nto-map\nseconds 2\ntap SettingsButton\nwait-tappable InboxEntry\ntap InboxEntry\nseconds 1");
    Run("expect-text Message/Title links");

    const Ref<Label> text = Scenes::Find("Text/Content/Body")->GetComponent<Label>();
    // Finds a point on the given link by trying the label's area in steps of 4, starting 2 inside
    // its edge, and taps the first that hits. A link that is nowhere found is reported as a
    // failure, since a missed tap would look just like a refused link.
    const auto tapOn = [&](const std::string& link) {
        const Rect area = text->GetSceneObject()->GetComponent<RectTransform>()->ScreenRect();
        for (float y = area.YMin() + 2; y < area.YMax(); y += 4) {
            for (float x = area.XMin() + 2; x < area.XMax(); x += 4) {
                if (text->LinkAt({x, y}) != link) continue;
                // The label's area is measured from the bottom of the screen and the driver's tap
                // from the top, so y is turned over: on a screen 800 high, 100 becomes 700.
                Run("tap " + std::to_string(x) + " " + std::to_string(Screen::Height() - y) + "\nframes 5");
                return;
            }
        }
        ADD_FAILURE() << "no link to " << link;
    };
    // A reference to the device's own list, so its size changes as further pages are opened.
    const auto& opened = DesktopDevice::Current().Asked().openedUrls;
    const std::size_t before = opened.size();
    tapOn("mailto:a@example.org");
    tapOn("file:///etc/passwd");
    EXPECT_EQ(opened.size(), before);
    // This last tap also shows that tapping a link works at all, without which the unchanged count
    // above would prove nothing.
    tapOn("https://example.org/news");
    // Stops the test when nothing was opened, so that the address read next is the one from this
    // tap.
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back(), "https://example.org/news");
}

// The game goes on beside the page that a message's link opens, so the link's backup opens only when the link could
// not.
TEST_F(PlayerCommTest, AMessagesBackupLinkOpensOnlyWhenItsLinkCannot) {
    Run("to-map");
    m_driver.ServerControl({"player-message", R"({"id": "linked", "elements": [)" +
                                                  Custom("title", R"({"en-EN": "linked"})") + "," +
                                                  Custom("body", R"({"en-EN": "Have a look"})") + "," +
                                                  Custom("weblink", R"({"label": "webpage", "android_link": )"
                                                                    R"("https://example.org/app", "web_link": )"
                                                                    R"("https://example.org/web"})") +
                                                  "," + Custom("properties", R"({"pinned": "1"})") + "]}"});
    Run("restart\nto-map\nseconds 2\ntap SettingsButton\nwait-tappable InboxEntry\ntap InboxEntry\nseconds 1");
    Run("expect-text Message/Title linked");
    const auto& opened = DesktopDevice::Current().Asked().openedUrls;
    const std::size_t before = opened.size();
    // Three seconds leave room for the backup to open as well, if it were going to.
    Run("tap Message/Buttons/Action\nseconds 3");
    // Only what was opened since the tap is compared, and the backup's address must not be among
    // it.
    EXPECT_THAT(std::vector(opened.begin() + static_cast<long>(before), opened.end()),
                testing::ElementsAre("https://example.org/app"));
}

// A message whose link is only a backup opens that backup at once, without waiting to see whether a link left the game.
TEST_F(PlayerCommTest, AMessageWithOnlyABackupLinkOpensItAtOnce) {
    Run("to-map");
    m_driver.ServerControl(
        {"player-message", R"({"id": "backup", "elements": [)" + Custom("title", R"({"en-EN": "backup"})") + "," +
                               Custom("body", R"({"en-EN": "Have a look"})") + "," +
                               Custom("weblink", R"({"web_link": "https://example.org/web"})") + "," +
                               Custom("button", R"({"Label": "webpage", "Action": "webpage"})") + "," +
                               Custom("properties", R"({"pinned": "1"})") + "]}"});
    Run("restart\nto-map\nseconds 2\ntap SettingsButton\nwait-tappable InboxEntry\ntap InboxEntry\nseconds 1");
    Run("expect-text Message/Title backup");
    const auto& opened = DesktopDevice::Current().Asked().openedUrls;
    const std::size_t before = opened.size();
    // Three frames are too short for a wait on another link, so a backup that opens late fails
    // here.
    Run("tap Message/Buttons/Action\nframes 3");
    EXPECT_THAT(std::vector(opened.begin() + static_cast<long>(before), opened.end()),
                testing::ElementsAre("https://example.org/web"));
}

TEST_F(PlayerCommTest, AMessageInAScriptThatNoLanguageOfTheGameUsesGetsItsFont) {
    Run("to-map");
    const Ref<Font> font = Kestrom::Localizer::Instance()->DefaultFont();
    // The letter has to be missing at first, or the check at the end would pass without the
    // message having changed anything.
    EXPECT_FALSE(font->HasCharacter(U'안'));
    m_driver.ServerControl({"player-message", R"({"id": "east", "elements": [)" +
                                                  Custom("title", R"({"en-EN": "안녕 你好"})") + "," +
                                                  Custom("body", R"({"en-EN": "春"})") + "]}"});
    Run("restart\nto-map\nseconds 2");
    // Two letters come from different scripts within the title and one from the body, so both
    // texts must have been looked through.
    for (const char32_t letter : {U'안', U'你', U'春'})
        EXPECT_TRUE(Kestrom::Localizer::Instance()->DefaultFont()->HasCharacter(letter)) << std::uint32_t(letter);
}

// The inbox's entries turn round where lines read from the right, and each title then starts beside its icon there.
TEST_F(PlayerCommTest, AnEntrysTitleStartsBesideItsIcon) {
    // Arabic stands for the languages read from the right, English for those read from the left.
    for (const auto& [language, side] : {std::pair{"ar", Align::Right.x}, {"en", Align::Left.x}}) {
        Run(std::string("language ") + language + "\nto-map\nseconds 2\ntap SettingsButton\nseconds 1");
        const std::vector<Ref<SettingsMessageButton>> entries = Scenes::FindComponents<SettingsMessageButton>();
        // The welcome and its gift. Without this check the loop below would pass on an empty
        // inbox.
        ASSERT_EQ(entries.size(), 2u) << language;
        for (const Ref<SettingsMessageButton>& entry : entries) {
            const Ref<Label> title = entry->GetTransform()->Find("Title")->GetSceneObject()->GetComponent<Label>();
            EXPECT_EQ(title->Alignment().x, side) << language << ": " << title->Text();
        }
        Run("close-popups\nseconds 1");
    }
}

TEST_F(PlayerCommTest, AReloginKeepsTheInboxAndItsSync) {
    Run("to-map\nseconds 2");
    const std::vector<std::string> before = Sorted();
    ASSERT_FALSE(before.empty());
    // The logo shows that the game really loads again. The inbox is then compared whole, so a
    // message lost, doubled or moved by the second login fails.
    Run("call GameLoader.ReLogin 0\nwait Logo\nto-map\nseconds 2");
    EXPECT_EQ(Sorted(), before);
    Message("later", "{}");
    // Time is moved on without a restart or a sync by hand, so the message can arrive only through
    // the inbox's own regular sync. The count of one shows that the sync survived the relogin and
    // did not add the message twice.
    Run("skip 601\nseconds 2");
    EXPECT_EQ(std::ranges::count(Sorted(), "later"), 1);
}

// The welcome gift runs out while the game still holds it, the player away: as the inbox opens it is gone from it,
// not listed and not counted below zero.
TEST_F(PlayerCommTest, AMessageThatRanOutWhileThePlayerWasAwayLeavesTheInbox) {
    Run("to-map\nseconds 2");
    // Makes sure that the gift was there, so that its absence later comes from running out.
    ASSERT_EQ(std::ranges::count(Sorted(), "welcome_gift"), 1);
    // The time jumps past the gift's end with the game still running, and the settings open right
    // after.
    Run("skip 1300000\ntap SettingsButton\nseconds 2");
    ASSERT_TRUE(PopupHost::IsOpen<SettingsPopup>());
    Run("expect-shown InboxEntry 1");
    EXPECT_EQ(std::ranges::count(Sorted(), "welcome_gift"), 0);
}

TEST_F(PlayerCommTest, AMessageOpensByItselfOnceAndFirstWhenPutOff) {
    Run("to-map");
    Message("news", R"({"auto_open": "1"})");
    Run("restart\nwait SettingsPopup\nseconds 1");
    // The popup opened unasked the first time. After it is closed and the game restarted, it must
    // stay away.
    Run("expect-text Message/Title news\nclose-popups\nseconds 1\nrestart\nto-map\nseconds 2");
    EXPECT_FALSE(PopupHost::IsOpen<SettingsPopup>());
    EXPECT_FALSE(Logic().RequireSequence());

    // On a device that has not seen the feed before, a message that asks to open by itself and is put off by two
    // levels must be seen before the next.
    Service<IUserPrefs>()->DeleteKey(PlayerCommController::PP_Key);
    // Parsing again with the stored record deleted takes "news" as unseen, and the two calls below
    // stand for the two levels.
    Logic().ParseMessages();
    Logic().IncreaseMessageIgnoreCount();
    Logic().IncreaseMessageIgnoreCount();
    EXPECT_TRUE(Logic().RequireSequence());
    // Required and forced are separate answers: after two put-offs the message is required but not
    // yet forced.
    EXPECT_FALSE(Logic().ForceSequence());
    Run("restart\nwait SettingsPopup\nseconds 1\nexpect-text Message/Title news");
}

// A message that asks to open by itself and comes while the map is up waits there for the player's next visit to the
// map, where it opens first.
TEST_F(PlayerCommTest, AMessageThatComesWhileTheMapIsUpOpensAtTheNextVisit) {
    Run("to-map\nclose-popups\nseconds 1");
    Message("news", R"({"auto_open": "1"})");
    bool synced = false;
    // Asks for a sync by hand, as no restart may happen here. Nothing is done on an error, so a
    // failed sync shows as synced staying false.
    Controller()->Services()->PlayerComm()->Sync({Owner::Run(), [&synced] { synced = true; }}, {});
    // Runs frame by frame until the answer comes, at most 600 frames, and the assertion after it
    // catches a sync that never ended.
    for (int frame = 0; frame < 600 && !synced; ++frame)
        Run("frames 1");
    ASSERT_TRUE(synced);
    Logic().ParseMessages();
    EXPECT_TRUE(Logic().RequireSequence());
    // The message is waiting by now. These two seconds give it the chance to open over the map,
    // which it must not take.
    Run("seconds 2");
    EXPECT_FALSE(PopupHost::IsOpen<SettingsPopup>());

    Run("restart\nwait SettingsPopup\nseconds 1\nexpect-text Message/Title news");
}

} // namespace
