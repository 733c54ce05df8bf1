#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "level/hud/TutorialPopup.h"
#include "level/hud/goals/UILevelGoal.h"
#include "level/results/UIGoalIcon.h"
#include "level/results/continues/OutOfMovesPopup.h"
#include "meta/events/shop/ShopEventManager.h"
#include "support/LevelTest.h"

namespace {

class OutOfMovesTest : public LevelTest {
protected:
    template <typename T>
    std::vector<std::string> ShownIcons() const {
        std::vector<std::string> names;
        for (const Ref<T>& goal : All<T>()) {
            if (goal->GetSceneObject()->IsActiveInHierarchy()) names.push_back(goal->Icon()->GetSprite()->Name());
        }
        return names;
    }
};

// The coin bar of the out-of-birds and the level-failed popups stands on the side where lines begin, its coin before
// its number: on the left in English, on the right in Arabic.
TEST_F(OutOfMovesTest, TheCoinBarsOfTheLossPopupsStandWhereLinesBegin) {
    const auto centreOf = [](const std::string& path) {
        const Ref<SceneObject> found = Scenes::Find(path);
        EXPECT_TRUE(found) << path;
        return found ? RectTransform::Of(found.Get())->ScreenRect().Center().x : 0.f;
    };
    const float middle = Screen::Width() / 2.f;
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const float side = std::string_view(language) == "ar" ? -1 : 1;
        Run(std::string("language ") + language + "\nmap-at 7\nopen-level out-of-reach");
        Run("aim -30 1\nlet-go\nwait OutOfMovesPopup\nseconds 1.5");
        Picture(std::string("out-of-moves-coins-") + language);
        for (const char* popup : {"OutOfMovesPopup", "LevelFailPopup"}) {
            SCOPED_TRACE(popup);
            const std::string bar = std::string(popup) + "/Coins";
            EXPECT_LT(side * centreOf(bar), side * middle);
            EXPECT_LT(side * centreOf(bar + "/Icon"), side * centreOf(bar + "/Amount"));
            if (std::string_view(popup) == "OutOfMovesPopup") {
                Run("tap OutOfMovesPopup/Panel/Close\nwait LevelFailPopup\nseconds 1.5");
                Picture(std::string("level-failed-coins-") + language);
            }
        }
        Run("to-map");
    }
}

// The winter kiosk keeps the default leaves, so its skin has no picture of them: giving up still shows its leaves.
TEST_F(OutOfMovesTest, EachStakeOfGivingUpHasItsPictureInASkinThatKeepsTheDefaultTokens) {
    Run("server live-event-skin kiosk winter\nmap-at 8\nto-map\nplay\nwait-gone LevelStartPopup\nclose-popups");
    Run("repeat 9 shoot 175 0.7\nwait OutOfMovesPopup");
    ASSERT_GT(Service<ShopEventManager>()->PendingScore(), 0);
    Run("tap OutOfMovesPopup/Panel/Close\nseconds 1");
    Run("expect-shown Confirmation/Stakes");
    Picture("stakes");

    const auto icons = All<UIGoalIcon>();
    ASSERT_GE(icons.size(), 2U);
    for (const Ref<UIGoalIcon>& icon : icons) {
        EXPECT_TRUE(icon->Icon()->GetSprite()) << icon->GetSceneObject()->Path();
    }
}

// Hatchlings stuck in blocks share the pigs' goal. When they alone are left of it, the HUD, the goal's tip and the
// popup picture a hatchling; a pig keeps the pigs' picture.
TEST_F(OutOfMovesTest, AGoalThatOnlyHatchlingsAreLeftForShowsAHatchling) {
    const std::pair<std::string, std::string> cases[] = {{"lone-hatchlings", "goal-hatchling"},
                                                         {"out-of-reach", "goal-pig"}};
    for (const auto& [level, sprite] : cases) {
        SCOPED_TRACE(level);
        Run("map-at 10\nopen-level " + level);
        EXPECT_THAT(ShownIcons<UILevelGoal>(), testing::ElementsAre(sprite));
        Run("tap Sign/DestroyToCollect\nwait TutorialPopup\nseconds 1");
        const auto tips = All<TutorialPopup>();
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0]->GetTransform()->Find("Panel/Well/Picture")->GetComponent<Image>()->GetSprite()->Name(),
                  sprite);
        Run("tap Ok\nwait-gone TutorialPopup\nwait-turn");
        Run("shoot 0 0.6\nwait OutOfMovesPopup\nseconds 1");
        EXPECT_THAT(ShownIcons<UIGoalIcon>(), testing::ElementsAre(sprite));
        Picture(level);
    }
}

// Giving up a streak at stake drains its meter under a glow that flares and fades, and the glow goes with the drain.
TEST_F(OutOfMovesTest, AStreakGivenUpDrainsUnderAGlowThatGoesWithIt) {
    Run("map-at 14\nopen-level one-bird-short\nshoot 88 1\nwait-tappable OutOfMovesPopup/Panel/Close");
    Run("tap OutOfMovesPopup/Panel/Close\nwait-tappable OutOfMovesPopup/Panel/Close\ntap OutOfMovesPopup/Panel/Close");
    const Ref<SceneObject> glow = Scenes::Find("Streak/Card/Glow");
    ASSERT_TRUE(glow);
    float brightest = 0;
    bool pictured = false;
    for (int frame = 0; frame < 180 && glow && glow->IsActiveInHierarchy(); ++frame) {
        const float alpha = glow->GetComponent<Image>()->Alpha();
        brightest = std::max(brightest, alpha);
        if (!pictured && alpha > 0.9f) {
            Picture("streak-drain-glow");
            pictured = true;
        }
        Run("frames 1");
    }
    EXPECT_GT(brightest, 0.9f);
    ASSERT_TRUE(glow);
    EXPECT_FALSE(glow->IsActiveInHierarchy());
}

} // namespace

// A video that is cancelled keeps the offer open, with its buttons back, and says that the network failed.
TEST_F(OutOfMovesTest, AFailedVideoKeepsTheOfferAndSaysTheNetworkFailed) {
    Run("map-at 7\nopen-level out-of-reach\naim -30 1\nlet-go\nwait OutOfMovesPopup\nseconds 1.5");
    All<OutOfMovesPopup>().at(0)->OnShowVideoAdClicked();
    Run("seconds 1");
    Picture("out-of-moves-video-offered");
    Run("tap Button1\nwait NetworkErrorPopup\nseconds 1");
    Picture("out-of-moves-video-failed");
    EXPECT_TRUE(Scenes::Find("OutOfMovesPopup"));
    EXPECT_FALSE(Scenes::Find("LevelFailPopup"));
}
