/*
 * Plays out popups in a running interface and checks what is then on screen, which callbacks ran
 * and what was let go. Most tests open a popup through PopupHost, or through PopupManager for the
 * in-level kind, and then call Run with a script whose steps are parted by newlines. Time passes
 * in those steps, so the order of Run, Close and the checks decides which moment of an animation
 * is seen. Callbacks write to locals of the test by reference and are tied to Owner::Run().
 * Templates that a test needs are added to AssetLibrary before the popup that uses them is opened.
 */
#include "InterfaceTest.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/requests/ServerRequestHandler.h"
#include "content/localization/GameLocalizer.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/gifts/GenericGiftPopup.h"
#include "economy/rewards/Reward.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "level/flow/GameManager.h"
#include "programs/slingcart-drive/Finger.h"
#include "ui/inlevel/LevelPopup.h"
#include "ui/inlevel/PopupManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/ButtonCallbackPopup.h"
#include "ui/popups/generic/HeaderlessConfirmationPopup.h"
#include "ui/popups/generic/MessagePopup.h"
#include "ui/popups/generic/TwoButtonCallbackPopup.h"
#include "ui/tooltips/TextInfoToolTip.h"

namespace {

using PopupTest = InterfaceTest;

// Adds nothing but a type of its own, so that one test can register two in-level popups and open
// this one by its type.
class LaterPopup : public Lumo::Popup {
    DESCRIBED(LaterPopup, Lumo::Popup)
};

DESCRIBE(LaterPopup) {}

// Exists for its injected field, which shows whether the services of the current scene reach a
// popup.
class LevelOnlyPopup : public UI::Popup {
    DESCRIBED(LevelOnlyPopup, UI::Popup)

public:
    Inject<GameManager> m_gameManager;
};

DESCRIBE(LevelOnlyPopup) {
    INJECTS(m_gameManager);
}

// Sibling indices compare only between children of the same parent. The tests read a higher index
// as nearer the front, so lower < shade < upper means the shade covers the lower popup and not the
// upper.
int PlaceOf(const Component* part) {
    return part->GetTransform()->SiblingIndex();
}

TEST_F(PopupTest, TheShadeAndTheBackKeyBelongToTheTopPopup) {
    const auto lower = PopupHost::ShowMessage<ButtonCallbackPopup>("GENERIC/yes", "GENERIC/yes");
    const auto upper = PopupHost::ShowMessage<MessagePopup>("GENERIC/no");
    // One shade serves the whole stack. It is fetched once and must change its place as popups
    // close, rather than be made anew for the popup then on top.
    const Ref<RawImage> shade = PopupHost::Instance()->ShadeImage();
    Run("seconds 1");
    EXPECT_LT(PlaceOf(lower), PlaceOf(shade));
    EXPECT_LT(PlaceOf(shade), PlaceOf(upper));

    // A Ref turns false once its object is gone, which is how the closed popup is told from one
    // that is merely hidden. The shade has to drop behind the popup that is now on top.
    Run("back\nseconds 1");
    EXPECT_FALSE(upper);
    EXPECT_LT(PlaceOf(shade), PlaceOf(lower));
    // This press closes the last popup and must not ask about leaving the game as well. Only the
    // next press, with no popup left to take it, brings up ExitGamePopup.
    Run("back\nseconds 1\nexpect-gone ExitGamePopup");
    EXPECT_FALSE(PopupHost::AnyPopupVisible());
    Run("back\nwait ExitGamePopup");
}

TEST_F(PopupTest, ButtonsWaitAndCloseActionsRunOnce) {
    auto popup = PopupHost::Show<ButtonCallbackPopup>();
    // Three frames in, the panel is still growing and under 0.95 of its size. After seven more,
    // ten in all, the popup is still appearing and its button can't yet be found by a finger.
    Run("frames 3");
    EXPECT_LT(popup->GetTransform()->Find("Panel")->LocalScale().x, 0.95f);
    Run("frames 7");
    EXPECT_TRUE(popup->IsAppearing());
    EXPECT_FALSE(Finger::FindTappable("Ok"));
    Run("seconds 1\ntap Ok\nwait-gone ButtonCallbackPopup");

    int closes = 0;
    int appearances = 0;
    popup = PopupHost::Show<ButtonCallbackPopup>();
    popup->onClose.push_back({Owner::Run(), [&] { ++closes; }});
    popup->OnAppearedAsObservable().Subscribe(Owner::Run(), [&] { ++appearances; });
    // Five frames is well inside the appearing animation, so this popup closes before it has fully
    // appeared. The second Close falls in the same frame as the first and must not run the close
    // action again, and the appeared event must never come.
    Run("frames 5");
    popup->Close();
    popup->Close();
    Run("seconds 2");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(appearances, 0);

    // The counter goes on from 1, so a total of 2 means that two immediate closes also ran the
    // action once.
    popup = PopupHost::Show<ButtonCallbackPopup>();
    popup->onClose.push_back({Owner::Run(), [&] { ++closes; }});
    UI::Popup& closing = *popup;
    closing.CloseImmediate();
    closing.CloseImmediate();
    Run("seconds 1");
    EXPECT_EQ(closes, 2);
}

TEST_F(PopupTest, ContentFillsEveryTagAndTheQueueWaitsForTheAnimation) {
    // Builds on MessagePopup but gives its second label the tag of the first. Both labels must
    // then read Claim, and the value passed for message2 must show in neither.
    AssetLibrary::AddFile("Twice.template.json", R"({"template": "MessagePopup",
        "/Panel/Message2": {"LocalizedLabelTag": "message"}})");
    PopupHost::Instance()->AddNewPopup(AssetLibrary::Load<SceneObject>("Twice")->GetComponent<MessagePopup>());
    const auto popup = PopupHost::Show<MessagePopup>({{"message", "GENERIC/claim"}, {"message2", "GENERIC/no"}});
    // The queued popup waits for the first one to be gone, not just told to close. Three frames
    // after Close the message popup still counts as open and the queued one is absent; a second
    // later it is the other way round.
    popup->Queue<ButtonCallbackPopup>();
    Run("seconds 1\nexpect-text Panel/Message Claim\nexpect-text Panel/Message2 Claim");

    popup->Close();
    Run("frames 3\nexpect-gone ButtonCallbackPopup");
    EXPECT_TRUE(PopupHost::IsOpen<MessagePopup>());
    Run("seconds 1\nexpect-shown ButtonCallbackPopup");
    EXPECT_FALSE(PopupHost::IsOpen<MessagePopup>());
}

// A reward popup on the map draws pages that the map itself does not, long after the map has let go of what the level
// before it drew; once the popup has closed and the map has stood a few seconds without them, they are let go too.
TEST_F(PopupTest, WhatAPopupDrewIsLetGoOnceItHasClosedAndTheScreenHasStood) {
    const auto addPicture = [](const std::string& name) {
        const Bitmap pixels({16, 16}, Color::Red);
        // The loader keeps the encoded PNG by value, so the texture can be decoded again after its
        // pixels were let go, long after the bitmap here has gone out of scope.
        const Ref<Texture> texture =
            Adopt(std::make_unique<Texture>(name, pixels.Size(), [png = pixels.EncodePng()] { return png; }));
        // Registered under the texture's name, which is what the "Image" entries in the templates
        // below look up.
        AssetLibrary::Add(TypeOf<Sprite>(), name, Adopt(std::make_unique<Sprite>(texture)));
        return texture;
    };
    // This one is the control: the map draws it throughout, so it must stay decoded while the
    // other, drawn only by the popup, comes and goes.
    const Ref<Texture> onTheMap = addPicture("on-the-map");
    const Ref<Texture> reward = addPicture("reward");
    Show(R"("/Mill": {"rect": [100, 100], "Image": "on-the-map"})");
    AssetLibrary::AddFile("RewardMessage.template.json", R"({"template": "MessagePopup",
        "/Panel/Reward": {"rect": [200, 200], "Image": "reward"}})");
    PopupHost::Instance()->AddNewPopup(AssetLibrary::Load<SceneObject>("RewardMessage")->GetComponent<MessagePopup>());
    // Time alone isn't enough here, as pictures count as used when they are drawn, so the screen
    // is captured after each half second. A call with 4 makes eight steps and eight captures. The
    // step in the loop and the one in the script must agree.
    const auto drawFor = [this](double seconds) {
        for (double drawn = 0; drawn < seconds; drawn += 0.5) {
            Run("seconds 0.5");
            Graphics::CaptureScreen();
        }
    };
    // The map's own release is long past.
    drawFor(4);
    const Ref<MessagePopup> popup = PopupHost::ShowMessage<MessagePopup>("GENERIC/claim");
    drawFor(4);
    EXPECT_FALSE(reward->NeedsDecoding());
    popup->Close();
    // At 1.5 seconds the popup is gone but its picture is still held, so closing alone doesn't
    // drop it. By 4.5 seconds, after the next three, it has to be decoded again before use.
    drawFor(1.5);
    EXPECT_FALSE(PopupHost::AnyPopupVisible());
    EXPECT_FALSE(reward->NeedsDecoding());
    drawFor(3);
    EXPECT_TRUE(reward->NeedsDecoding());
    EXPECT_FALSE(onTheMap->NeedsDecoding());

    // It comes back at once when a popup draws it again.
    PopupHost::ShowMessage<MessagePopup>("GENERIC/claim");
    drawFor(1);
    EXPECT_FALSE(reward->NeedsDecoding());
}

TEST_F(PopupTest, TheTapThatClosesATooltipGoesOnToAnyButtonButItsOwn) {
    Show(
        R"("/Info": {"template": "RoundButton", "at": [-400, 0]}, "/Other": {"template": "RoundButton", "at": [400, 0]})");
    int presses = 0;
    At<Button>("Info")->Clicks().Subscribe(Owner::Run(), [] { PopupHost::ShowToolTip<TextInfoToolTip>("info"); });
    At<Button>("Other")->Clicks().Subscribe(Owner::Run(), [&] { ++presses; });
    // Taps the middle of the named part as a finger would, gives the tooltip half a second to come
    // or go, and tells whether it is showing.
    const auto tap = [this](const std::string& name) {
        Finger::Tap(m_driver, At<RectTransform>(name)->ScreenRect().Center());
        Run("seconds 0.5");
        return Finger::IsShown("TextInfoToolTip");
    };
    // The second tap on Info closes the tooltip without pressing Info, or it would open again at
    // once and give true. The third finds no tooltip and opens one. The tap on Other both closes
    // it and presses Other, so presses ends at 1.
    EXPECT_TRUE(tap("Info"));
    EXPECT_FALSE(tap("Info"));
    EXPECT_TRUE(tap("Info"));
    EXPECT_FALSE(tap("Other"));
    EXPECT_EQ(presses, 1);
}

TEST_F(PopupTest, APopupThatOpensClosesTheTooltip) {
    PopupHost::ShowToolTip<TextInfoToolTip>("info");
    Run("seconds 0.5\nexpect-shown TextInfoToolTip");
    // Nothing taps the tooltip away here; opening the popup has to do it. The tap on Ok then shows
    // that the popup itself still takes input.
    PopupHost::Show<ButtonCallbackPopup>();
    Run("seconds 1\nexpect-gone TextInfoToolTip\ntap Ok\nwait-gone ButtonCallbackPopup");
}

TEST_F(PopupTest, OneHostServesEachSceneWithThatScenesServices) {
    // Kept from before the level is opened, to compare with the instance found after the way back
    // to the map.
    const Ref<PopupHost> host = PopupHost::Instance();
    AssetLibrary::AddFile("LevelOnlyPopup.template.json", R"({"template": "PopupBlank", "LevelOnlyPopup": {}})");
    Run("open-level one-move");
    // The injected manager is set only if the popup is built with the level's services, although
    // the host was there before the level.
    EXPECT_TRUE(PopupHost::Show<LevelOnlyPopup>()->m_gameManager);
    Run("close-popups\nautoplay\nto-map\ntap PlayButton\nwait-tappable StartButton");
    EXPECT_EQ(PopupHost::Instance(), host);
}

TEST_F(PopupTest, AnInLevelPopupGivesTrueOnlyForItsAcceptButton) {
    Run("open-level one-move");
    Show(
        R"("/Ask": {"rect": "fill", "active": false, "Lumo::Popup": {"acceptButton": "Accept"}, "/Accept": "ButtonPrimary"})");
    const auto popup = At<Lumo::Popup>("Ask");
    // The popup is authored inactive and has to be registered before it can be opened.
    popup->Register();
    std::vector<bool> answers;
    // Accepting gives true, the back key gives false, and in the third pass nothing is pressed, so
    // the Close below ends the popup and gives false. Close also runs after the first two ways;
    // were it to answer again, there would be more than three answers.
    for (const std::string way : {"tap Accept", "back", "frames 1"}) {
        popup->Open().AsObservable().Subscribe(Owner::Run(), [&](bool accepted) { answers.push_back(accepted); });
        Run("frames 2\n" + way);
        popup->Close();
        Run("frames 2\nexpect-gone Ask");
    }
    EXPECT_EQ(answers, (std::vector{true, false, false}));
}

TEST_F(PopupTest, TheBackKeyEndsOnlyTheLaterInLevelPopup) {
    Run("open-level one-move");
    Show(R"("/First": {"active": false, "Lumo::Popup": {}}, "/Later": {"active": false, "LaterPopup": {}})");
    At<Lumo::Popup>("First")->Register();
    At<Lumo::Popup>("Later")->Register();
    // Gathers the names in the order the popups end, so a wrong order and a double ending both
    // show up in the text.
    std::string ended;
    PopupManager::Open<Lumo::Popup>({Owner::Run(), [&] { ended += "first "; }});
    PopupManager::Open<LaterPopup>({Owner::Run(), [&] { ended += "later "; }});
    // Both popups are open. The first press may end only the one opened last, and the other needs
    // a press of its own.
    Run("frames 2\nback\nseconds 1");
    EXPECT_EQ(ended, "later ");
    Run("back\nseconds 1");
    EXPECT_EQ(ended, "later first ");
}

TEST_F(PopupTest, AGiftEndsOnlyByItsClaimAndLeavesItsCoinsInTheAir) {
    int claims = 0;
    const auto gift = PopupHost::Show<WelcomeGiftPopup>();
    gift->Setup({"gift", RewardItem(ItemType::Currency, 50, "HardCoin")}, {Owner::Run(), [&] { ++claims; }});
    Run("seconds 1\nback\nseconds 1");
    Picture("gift");
    // The back key must have left the gift alone. This is an ASSERT because the claim below needs
    // a living popup, and the Ref is tested first so that IsClosing isn't called on one that is
    // gone.
    ASSERT_TRUE(gift && !gift->IsClosing());

    Run("tap Ok\nwait-gone WelcomeGiftPopup");
    Picture("gift-claimed");
    EXPECT_EQ(claims, 1);
    // The flying coins must not belong to the popup, which is already gone at this point. Four
    // seconds later they have landed and their floater is gone too.
    EXPECT_TRUE(Scenes::FindComponent<RewardObjectFloater>());
    Run("seconds 4");
    EXPECT_FALSE(Scenes::FindComponent<RewardObjectFloater>());
}

TEST_F(PopupTest, TheNetworkPopupNamesTheGameServerAndRunsEveryRetry) {
    // The server goes down before the restart, so the game comes to the map without it.
    Run("server down /game\nrestart\nto-map");
    std::vector<GameRequestError> outcomes;
    const auto requests = Service<ServerRequestHandler>();
    for (const char* name : {"Robin", "Wren"}) {
        const auto note = [&](GameRequestError error, const auto&) { outcomes.push_back(error); };
        requests->Run(std::make_shared<ProfileUpdateRequest>(name, 1), {requests, note}, RequestType::Mandatory)
            .Start(requests);
    }
    Run("seconds 3\nexpect-shown NetworkErrorPopup 1\nexpect-text NetworkErrorPopup server isn't answering");
    // While the popup is up, neither request has reported anything: a mandatory request holds its
    // failure back. One tap on Ok, with the server up again, must finish both with NoError.
    EXPECT_TRUE(outcomes.empty());
    Run("server up\ntap Ok\nseconds 3\nexpect-gone NetworkErrorPopup");
    EXPECT_EQ(outcomes, std::vector(2, GameRequestError::NoError));
}

TEST_F(PopupTest, AButtonWithACallbackLeavesItsPopupOpenAndASpinnerIgnoresTheBackKey) {
    int calls = 0;
    PopupHost::Show<TwoButtonCallbackPopup>()->callback1 = {Owner::Run(), [&] { ++calls; }};
    // Button1 has a callback, so its tap runs that and leaves the popup open; otherwise Button2
    // couldn't be tapped a second later. Button2 was given none and closes the popup.
    Run("tap Button1\nseconds 1\ntap Button2\nwait-gone TwoButtonCallbackPopup");
    EXPECT_EQ(calls, 1);

    const auto question = PopupHost::Show<HeaderlessConfirmationPopup>();
    // With the last argument true, the accepting text stands on CancelButton, and tapping that
    // button must count as OK. That takes calls from 1 to 2.
    question->Setup("EXIT/message", "EXIT/quit", "EXIT/stay", /*switchButtonColors=*/true);
    question->OkObservable().Subscribe(Owner::Run(), [&] { ++calls; });
    Run("seconds 1\nexpect-text CancelButton Quit\ntap CancelButton\nwait-gone HeaderlessConfirmationPopup");
    EXPECT_EQ(calls, 2);

    Run("show SpinnerPopup\nback\nseconds 1\nexpect-shown SpinnerPopup");
}

TEST_F(PopupTest, AOneButtonPopupTakesTheFirstTapThatItsButtonDoes) {
    const auto popup = PopupHost::Show<ButtonCallbackPopup>();
    Run("wait-tappable Ok");
    // The button becomes tappable before the animation has ended. If the popup had already
    // finished appearing, the check below would prove nothing, so the test stops here.
    ASSERT_TRUE(popup->IsAppearing());
    popup->GetComponentInChildren<Button>()->Submit();
    EXPECT_TRUE(popup->IsClosing());
}

// Where lines read from the right, a popup's close button stands at its top left, whether its frame or the popup itself
// places it, and what shared that corner with it moves to the other one, and reads from there: the shop's purse has its
// coin before its number.
TEST_F(PopupTest, TheCloseButtonStandsOnTheReadingSideClearOfItsCornersNeighbour) {
    // Paths for one popup. A null neighbour means no corner check, and entries that leave out the
    // last two members get null there, which skips the check on reading order.
    struct Case {
        const char* popup;
        const char* close;
        const char* neighbour;
        // What begins the neighbour's line, and what ends it.
        const char* first = nullptr;
        const char* last = nullptr;
    };
    const Case cases[] = {
        {"TeamPopup", "TeamPopup/Panel/Close", nullptr},
        {"SettingsPopup", "SettingsPopup/Panel/Close", nullptr},
        {"ShopPopup", "ShopPopup/Close", "ShopPopup/Purse", "ShopPopup/Purse/Icon", "ShopPopup/Purse/Amount"},
        {"ChapterMenuPopup", "ChapterMenuPopup/Close", "ChapterMenuPopup/Info"},
    };
    // A missing part fails the test by name and gives an empty rectangle, so the loop goes on to
    // the remaining popups instead of following a null reference.
    const auto at = [](const std::string& name) {
        const Ref<SceneObject> found = Scenes::Find(name);
        EXPECT_TRUE(found) << name;
        return found ? RectTransform::Of(found.Get())->ScreenRect() : Rect{};
    };
    // English comes twice so that the last pass proves the mirroring is undone, and the locale is
    // back at en-US when the test ends.
    for (const char* locale : {"en-US", "ar-AE", "en-US"}) {
        Service<UI::Localizer>()->SetLocale(locale, {});
        const bool fromRight = std::string(locale) == "ar-AE";
        // The settings' sign-in button and its cloud trade places too.
        Run("show SettingsPopup\ntap SettingsPopup/Panel/Tabs/SettingsTab\nseconds 1");
        EXPECT_EQ(at("Account/SaveProgress").Center().x > at("Account/Sync").Center().x, fromRight) << locale;
        Run("close-popups\nseconds 0.5");
        for (const Case& each : cases) {
            Run(std::string("show ") + each.popup + "\nseconds 1");
            const Rect close = at(each.close);
            // Both sides are booleans, so one line covers both directions: the button must be in
            // the left half for ar-AE and must not be for en-US.
            EXPECT_EQ(close.Center().x < Screen::Size().x / 2.0f, fromRight) << each.popup << " in " << locale;
            if (each.neighbour) {
                const Rect neighbour = at(each.neighbour);
                EXPECT_FALSE(close.Overlaps(neighbour)) << each.neighbour << " in " << locale;
                // In en-US the neighbour stands left of the close button, in ar-AE right of it.
                EXPECT_EQ(neighbour.Center().x < close.Center().x, !fromRight) << each.neighbour << " in " << locale;
            }
            if (each.first) {
                EXPECT_EQ(at(each.first).Center().x < at(each.last).Center().x, !fromRight)
                    << each.first << " in " << locale;
            }
            Run("close-popups\nseconds 0.5");
        }
    }
}

} // namespace
