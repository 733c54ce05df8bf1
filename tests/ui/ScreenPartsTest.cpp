/*
 * Builds small screens from inline JSON and checks the parts they are made of: content tags,
 * layout panels, tabs, animation sequences, reveals and badges. Show creates the objects, and At
 * finds a component by its object's path. Tests then call the component directly or let time pass
 * with Run, and compare positions, sprites and colours with numbers that follow from the JSON.
 * Changing a size, duration or spacing there therefore changes the expected values below it.
 */
#include <gmock/gmock.h>
#include "InterfaceTest.h"
#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/FrameBadge.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "ui/animation/SkeletonGraphicUI.h"
#include "ui/animation/UIAnimSequencePlayer.h"
#include "ui/effects/ImageReveal.h"
#include "ui/effects/SnippetsVisualsSetup.h"
#include "ui/layout/LayoutFlowPanel.h"
#include "ui/layout/VerticalScrollList.h"
#include "ui/view/UIView.h"
#include "ui/widgets/TabControl.h"

namespace {

// The parts that screens are put together from.
class ScreenPartsTest : public InterfaceTest {
protected:
    // Relative to the object's anchors, so the numbers compare directly only between parts
    // anchored alike.
    Vector2 PositionOf(const std::string& path) const { return At<RectTransform>(path)->AnchoredPosition(); }
    // The object needs an Image that already has a sprite, as the name is read straight from it.
    std::string SpriteOf(const std::string& path) const { return At<Image>(path)->GetSprite()->Name(); }
};

TEST_F(ScreenPartsTest, EachTagAppliesItsValue) {
    Show(R"("/View": {"rect": "fill", "UIView": {},
        "/Icon": {"Image": {"sprite": "icon-coin", "color": "#FFFFFF80"}, "SpriteTag": "icon", "ScaleTag": "scale",
                  "AlphaTag": {"tag": "half", "multiplyWithInitialValue": true}},
        "/Bar": {"rect": [200, 20], "Image": {"fill": "Right"}, "FillTag": "half", "ProgressBarTag": "over",
                 "ColorToggleTag": {"tag": "no", "falseColor": "#F00"}},
        "/Buy": {"template": "ButtonPrimary", "InteractableTag": "no", "CanvasGroup": {}, "CanvasGroupAlphaTag": "half"},
        "/Count": {"Label": {}, "LabelTag": "count"}, "/Gone": {"VisibilityTag": "no"},
        "/Late": {"active": false, "VisibilityTag": {"tag": "no", "isInverted": true}}})");
    // Keys are tag names, and one value may feed several parts: half goes to the icon's alpha, the
    // bar's fill and the button's canvas group. The last key matches no tag and must do no harm.
    At<UIView>("View")->SetContent({{"icon", AssetLibrary::Load<Sprite>("icon-star")},
                                    {"scale", Vector3(2)},
                                    {"half", 0.5f},
                                    {"over", 1.5f},
                                    {"no", false},
                                    {"count", 12},
                                    {"unknown", 1}});
    EXPECT_EQ(SpriteOf("View/Icon"), "icon-star");
    EXPECT_EQ(At<RectTransform>("View/Icon")->LocalScale().x, 2);
    // The tag multiplies the authored alpha instead of replacing it: hexadecimal 80 is 128/255,
    // about 0.502, and half of that is about 0.251.
    EXPECT_NEAR(At<Image>("View/Icon")->Alpha(), 0.25, 0.01);
    // A progress of 1.5 counts as full, so the bar stays 200 wide and doesn't grow to 300.
    EXPECT_EQ(At<RectTransform>("View/Bar")->Width(), 200);
    // The false value picks falseColor, pure red, which has no green.
    EXPECT_EQ(At<Image>("View/Bar")->GetColor().g, 0);
    EXPECT_FALSE(At<Button>("View/Buy")->IsInteractable());
    EXPECT_EQ(At<CanvasGroup>("View/Buy")->Alpha(), 0.5f);
    EXPECT_EQ(At<Label>("View/Count")->Text(), "12");
    // Late was authored inactive and stays hidden, even though its inverted tag was given false.
    Run("expect-gone View/Gone\nexpect-gone View/Late");
    // The tag half drives numbers, so handing it text must throw rather than be passed over.
    EXPECT_THROW(At<UIView>("View")->SetTagContent("half", "text"), std::logic_error);
}

TEST_F(ScreenPartsTest, PanelsListsAndGridsPlaceTheirChildren) {
    Show(R"("/Row": {"rect": [100, 40], "LayoutFlowPanel": {"alignment": "HorizontalCenter", "expandSelf": true}},
        "/A": {"rect": [30, 40]}, "/B": {"rect": [20, 40]}, "/C": {"rect": [90, 40]}, "/D": {"rect": [90, 60]},
        "/List": {"rect": [100, 50], "VerticalScrollList": {}, "/Content": {"rect": ["fill-top", 0, 0, 0, 1]}},
        "/Grid": {"rect": [320, 210], "FlexibleLayoutGrid": {"gridType": "Width", "spacing": 10},
                  "/1": {}, "/2": {}, "/3": {}, "/4": {}, "/5": {}},
        "/Stand": {"rect": [7, 9, 300, 100], "pivot": [0, 0], "UITemplatePlaceholder": "@ButtonGold"})");
    const auto row = At<LayoutFlowPanel>("Row");
    row->Add(At<RectTransform>("A"));
    row->Add(At<RectTransform>("B"));
    row->LayoutChildren();
    // A and B take 30 + 20 = 50 of the row's 100, and the other 50 is split evenly, so A starts at
    // 25 and B at 25 + 30 = 55. With expandSelf the row then takes the width of its children, 50.
    EXPECT_EQ(PositionOf("Row/A").x, 25);
    EXPECT_EQ(PositionOf("Row/B").x, 55);
    EXPECT_EQ(At<RectTransform>("Row")->Width(), 50);

    At<VerticalScrollList>("List")->Add(At<RectTransform>("C"));
    At<VerticalScrollList>("List")->Add(At<RectTransform>("D"));
    // D lies below C, which is 40 high, and is measured at its middle: 40 + 60 / 2 = 70 down. The
    // content is 100 high in a list of 50, so a position of 50 means it is scrolled to its end.
    EXPECT_EQ(At<RectTransform>("List/Content/D")->LocalPosition().y, -70);
    EXPECT_EQ(PositionOf("List/Content").y, 50);

    // Five children make three columns and two rows: (320 - 2 * 10) / 3 = 100 wide and (210 - 10)
    // / 2 = 100 high. The fifth is the second in the second row, one cell and one gap, 110, right
    // of and below the first.
    EXPECT_EQ(At<RectTransform>("Grid/5")->Size(), Vector2(100, 100));
    EXPECT_EQ(PositionOf("Grid/5") - PositionOf("Grid/1"), Vector2(110, -110));

    // The template takes the placeholder's place under the same name, so the old path now leads to
    // the gold button.
    EXPECT_EQ(SpriteOf("Stand"), "button-gold");
    // In the placeholder's rectangle, although the template turns about its middle.
    EXPECT_EQ(PositionOf("Stand"), Vector2(7, 9));
    EXPECT_EQ(At<RectTransform>("Stand")->OffsetMin(), Vector2(7, 9));
}

TEST_F(ScreenPartsTest, ATabShowsItsPageAndTellsOfRealChangesOnly) {
    Show(R"("/Tabs": {"TabControl": {"tabs": [["First", "FirstPage"], ["Second", "SecondPage"]]}, "RowLayout": 8,
        "/First": "TabButton", "/Second": "TabButton", "/FirstPage": {}, "/SecondPage": {}})");
    std::vector<int> pressed;
    At<TabControl>("Tabs")->RaiseOnTabPress.Add(Owner::Run(), [&](int tab) { pressed.push_back(tab); });
    Run("expect-gone SecondPage\ntap First\ntap Second\ntap Second\nexpect-shown SecondPage\nexpect-gone FirstPage");
    // The first tab is on from the start, so tapping it reports nothing, and neither does the
    // second tap on Second. Tabs count from 0, which makes the single report a 1 and makes 2 the
    // first index out of range.
    EXPECT_EQ(pressed, std::vector{1});
    EXPECT_THROW(At<TabControl>("Tabs")->SetTabOn(2), std::out_of_range);
    // A strip authored without its tabs says so as it wakes, rather than as a tab that is not there.
    EXPECT_THAT([this] { Show(R"("/Bare": {"TabControl": {}})"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("Bare: Collection is somehow null...")));
}

TEST_F(ScreenPartsTest, LinkedStepsStartTogetherAndTwoFlightsAddUp) {
    AssetLibrary::AddFile("Swoop.data.json", R"({"$type": "UIAnimSequence", "Elements": [
        {"TargetPath": "Card", "Duration": 2, "Actions": {"Type": "Fly", "Float": 100, "TravelDirection": "Left"}},
        {"TargetPath": "Card", "Duration": 1, "LinkToPrevious": true, "Actions": {"Type": "Fly", "Float": 100, "TravelDirection": "Up"}},
        {"TargetPath": "Card", "Duration": 1, "Actions": {"Type": "Fly", "Float": 60, "Direction": "To", "TravelDirection": "Down"}}]})");
    Show(R"("/Stage": {"UIAnimSequencePlayer": {"defaultAnimSequence": "Swoop", "PlayOnAwake": false}, "/Card": {}})");
    // Before Play, the card already waits where its flights begin, and the two linked ones add up:
    // 100 to the left and 100 up.
    EXPECT_EQ(PositionOf("Stage/Card"), Vector2(-100, 100));
    At<UIAnimSequencePlayer>("Stage")->Play();
    // At 0.5 seconds the two-second flight has done a quarter, x = -75, and the one-second flight
    // half, y = 50. The third step waits for the longer of the two, so y is 0 until second 2 and
    // -30 halfway through its 60 down.
    for (const Vector2 expected : {Vector2(-75, 50), {-50, 0}, {-25, 0}, {0, 0}, {0, -30}}) {
        Run("seconds 0.5");
        // The upward flight covers 100 units a second, so a tolerance of 4 forgives about 0.04
        // seconds of frame timing.
        EXPECT_LT(glm::distance(PositionOf("Stage/Card"), expected), 4) << expected.x << " " << expected.y;
    }
    Run("seconds 1");
    // Once the sequence is over the card is back at rest, not left 60 down where the last flight
    // went.
    EXPECT_EQ(PositionOf("Stage/Card"), Vector2(0));
}

TEST_F(ScreenPartsTest, PicturesAreRevealedFlippedAndPinned) {
    Show(R"("/Page": {"SnippetsVisualsSetup": {"RevealMaterial": "SnippetReveal", "UnlockParticles": "@TwinkleBurst"},
            "/Pig": {"rect": [-400, 0, 400, 330], "Image": "mascot-pig", "SnippetVisualsController": {}, "ClipPlayer": "RevealSnippet"}},
        "/Egg": {"ImageReveal": {"initialObject": "Shut", "revealedObject": "Open"}, "/Shut": {}, "/Open": {}},
        "/Flip": {"Image": {}, "ImageAnimation": {"sprites": ["icon-star", "icon-coin"], "speed": 0.25}},
        "/Snail": {"at": [400, 0], "RigRenderer": {"rig": "snail", "animation": "Treasure", "loop": true}, "SkeletonGraphicUI": {}},
        "/Hat": {"Image": "icon-star"})");
    // The controller is reached through the page's setup, so Init comes first; the alpha is then
    // reset before the fade starts.
    At<SnippetsVisualsSetup>("Page")->Init();
    At<SnippetVisualsController>("Page/Pig")->ResetAlpha();
    At<SnippetVisualsController>("Page/Pig")->RevealSnippetFadeIn();
    At<SkeletonGraphicUI>("Snail")->AddOverlay(At<RectTransform>("Hat"), "eyes");
    Run("seconds 1.6\nexpect-gone Egg/Open");
    Picture("silhouette");
    EXPECT_EQ(SpriteOf("Flip"), "icon-star");
    // The hat was given no position of its own. The snail stands at 400, so 442 shows that the hat
    // has followed the rig's eyes.
    EXPECT_NEAR(PositionOf("Hat").x, 442, 1);

    At<ImageReveal>("Egg")->CoReveal("").Start(Owner::Run());
    // This brings the clock to 2.5 seconds, when the flip has moved on to its second sprite and
    // the snippet is still partly covered. It counts as revealed only by 3.5 seconds.
    Run("seconds 0.9\nexpect-shown Egg/Open\nexpect-gone Egg/Shut\nexpect SnippetVisualsController.revealed false");
    Picture("half-revealed");
    EXPECT_EQ(SpriteOf("Flip"), "icon-coin");
    Run("seconds 1\nexpect SnippetVisualsController.revealed true");
    Picture("revealed");
}

// A badge without a picture of its own keeps the avatar's picture in its place, and still sets the frame and tint.
TEST_F(ScreenPartsTest, ABadgeWithoutAPictureLeavesTheAvatarAsItWas) {
    Show(R"("/Badge": {"template": "FrameBadge"})");
    const Ref<FrameBadge> frameBadge = At<FrameBadge>("Badge");
    const Ref<RectTransform> avatar = At<RectTransform>("Badge/Avatar");
    const Ref<Sprite> before = At<Image>("Badge/Avatar")->GetSprite();
    // Without this, the comparison below could pass with two null sprites.
    ASSERT_TRUE(before);

    Badge bare;
    // Differs from the avatar's own middle pivot, so a pivot taken over by mistake would show. A
    // badge without a sprite must leave both picture and pivot alone, while its background colour
    // still gets through.
    bare.pivot = Vector2(0, 1);
    bare.backgroundColor = 1;
    frameBadge->SetBadge(&bare);
    EXPECT_EQ(At<Image>("Badge/Avatar")->GetSprite(), before);
    EXPECT_EQ(avatar->Pivot(), Vector2(0.5f));
    EXPECT_EQ(frameBadge->CurrentBadge()->backgroundColor, 1);

    // Copies the bare badge and changes only the sprite, so the pivot moving to (0, 1) can come
    // from nothing but the badge now having a picture.
    Badge pictured = bare;
    pictured.sprite = AssetLibrary::Load<BadgeSpriteMapping>("BadgeSpriteMapping")->GetPlayerBadge(3)->sprite;
    frameBadge->SetBadge(&pictured);
    EXPECT_EQ(At<Image>("Badge/Avatar")->GetSprite(), pictured.sprite);
    EXPECT_EQ(avatar->Pivot(), Vector2(0, 1));
}

} // namespace
