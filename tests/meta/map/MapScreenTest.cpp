#include <functional>

#include "app/loader/GameLoader.h"
#include "app/scenes/LandingScreen.h"
#include "content/localization/GameLocalizer.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/lives/LifeManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Label.h"
#include "level/hud/start/PreLevelExtraBirdManager.h"
#include "meta/map/play/GenericPlayButton.h"
#include "meta/map/play/PreLevelPopup.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "support/MapTest.h"
#include "ui/popups/PopupHost.h"

namespace {

class MapScreenTest : public MapTest {
protected:
    // Wins the level, and goes on as far as the reveal that its chest brings.
    void WinUpTo(const std::string& revealPopup, int level) {
        Run("server config GameParameterData.UnlockBirdsLevelNumber [0]");
        Run("server config GameParameterData.powerupUnlocking []");
        Begin(level);
        BookWin();
        ReturnToMap();
        Run("wait StarChestPopup\nseconds 1\nback\nwait " + revealPopup + "\nseconds 1");
        Picture(revealPopup);
        Run("tap TapToContinue");
    }
    static void ExpectCoversTheScreen(const std::string& name) {
        const Ref<SceneObject> object = Scenes::Find(name);
        ASSERT_TRUE(object) << name;
        const Rect rect = RectTransform::Of(object.Get())->ScreenRect();
        const Vector2 screen(Screen::Size());
        EXPECT_LE(rect.x, 0) << name;
        EXPECT_LE(rect.y, 0) << name;
        EXPECT_GE(rect.XMax(), screen.x) << name;
        EXPECT_GE(rect.YMax(), screen.y) << name;
    }
    // A wall keeps the size that it is painted at on a screen of 16:9.
    static void ExpectWall(const std::string& name) {
        ExpectCoversTheScreen(name);
        const Vector2 screen(Screen::Size());
        if (screen.x * 9 == screen.y * 16) {
            EXPECT_NEAR(RectTransform::Of(Scenes::Find(name).Get())->ScreenRect().width, screen.x * 4 / 3, 1) << name;
        }
    }
    // The page of the browser in view, and its wall within it, which the page cuts to itself.
    static void ExpectPageInView(const std::string& episode) {
        ExpectCoversTheScreen("ChapterBrowserPopup/Container/" + episode);
        ExpectWall("ChapterBrowserPopup/Container/" + episode + "/Wall");
    }
    void Film(const std::string& name, int pictures, double secondsApart) {
        for (int picture = 0; picture < pictures; ++picture) {
            m_driver.RunSeconds(secondsApart);
            Picture(name + "-" + std::to_string(10 + picture));
        }
    }
};

TEST_F(MapScreenTest, ThePreLevelPopupShowsTheGoalsAndStartsTheLevelOnce) {
    Begin(5);
    Run("use-level two-kinds-of-goal\ntap PlayButton\nwait-tappable StartButton\nseconds 0.5");
    Picture("goals");
    Run("expect-shown PreLevelGoalIcon 2\nrepeat 2 tap 640 560\nwait-turn\nseconds 3");
    EXPECT_EQ(Service<LifeManager>()->GetLives(), 4);
}

TEST_F(MapScreenTest, TheStreaksChargesFlyToTheButtonAtEveryPress) {
    Run(R"(server config GameParameterData.WinStreakConfig.Levels [{"AngeredShots":1},{"AngeredShots":2}])");
    Begin(14);
    Sync();
    Run("server user-value win_streak_progress 2\nrestart\nto-map");
    const auto chargesInFlight = [] {
        const Ref<SceneObject> button = Scenes::Find("PlayButton");
        return button ? button->GetComponentsInChildren<RewardObjectFloater>().size() : 0;
    };
    for (int press = 0; press < 2; ++press) {
        Run("tap PlayButton");
        m_driver.RunUntil([&] { return chargesInFlight() == 2; }, "both charges to fly");
        Run("wait PreLevelPopup\nseconds 1");
        EXPECT_EQ(chargesInFlight(), 0);
        Run("tap PreLevelPopup/Panel/Close\nwait-gone PreLevelPopup");
    }
}

TEST_F(MapScreenTest, TheMapStaysLockedWhileThePlayButtonHandsOver) {
    Run(R"(server config GameParameterData.WinStreakConfig.Levels [{"AngeredShots":1},{"AngeredShots":2}])");
    Begin(14);
    Sync();
    Run("server user-value win_streak_progress 2\nrestart\nto-map");
    const Ref<LandingScreen> landingScreen = Service<LandingScreen>();
    ASSERT_TRUE(landingScreen->ButtonsInteractable());
    Run("tap PlayButton");
    // A sync that ends meanwhile runs the map's messages again, which once unlocked the event buttons under the
    // charges' flight, and a popup that they opened then went along into the level.
    Service<InternalMailbox>()->Post<CheckChapterStatusMessage>();
    landingScreen->RunLandingScreenActionSequence();
    Run("wait PreLevelPopup");
    EXPECT_FALSE(landingScreen->ButtonsInteractable());
    Run("tap PreLevelPopup/Panel/Close\nwait-gone PreLevelPopup");
    EXPECT_TRUE(landingScreen->ButtonsInteractable());
}

// The game goes back to its start, after a lost login say, and a press of Play comes in that very frame, after the
// popups were cleared: the pre-level popup that it opens goes with the map, rather than into the loader, whose services
// it cannot be given.
TEST_F(MapScreenTest, APressAsTheGameGoesBackToItsStartLeavesNoPopupBehind) {
    Begin(14);
    const Ref<GenericPlayButton> button = Scenes::Find("PlayButton")->GetComponent<GenericPlayButton>();
    bool opened = false;
    Scenes::Requested().Add(button, [&] {
        button->HandlePlayButtonClick();
        opened = PopupHost::IsOpen<PreLevelPopup>();
    });
    GameLoader::LoaderInstance()->Restart();
    m_driver.RunUntil([&] { return !button; }, "the map to go");
    ASSERT_TRUE(opened);
    EXPECT_FALSE(PopupHost::IsOpen<PreLevelPopup>());
    Run("to-map\nwait-tappable PlayButton");
    EXPECT_FALSE(PopupHost::IsOpen<PreLevelPopup>());
}

TEST_F(MapScreenTest, TheFreeExtraBirdIsGivenOnce) {
    Begin(8);
    for (int round = 0; round < 3; ++round) {
        Run("tap PlayButton\nwait PreLevelPopup\nseconds 1");
        Picture("free-bird");
        Run("tap PreLevelPopup/Panel/Close\nwait-gone PreLevelPopup");
    }
    ASSERT_TRUE(Sync());
    EXPECT_EQ(ServerCount("PreLevelBooster", "ExtraBird"), 1);
}

TEST_F(MapScreenTest, EveryWayOutOfThePopupSettlesTheExtraBirdOnce) {
    Begin(13);
    Service<PreLevelExtraBirdManager>()->SetHasTutorialBeenShown(true);
    const int coins = Coins();
    // Each way is taken with what the one before it left: a bird put back, a bird held, none.
    struct Way {
        const char* taps;
        const char* leave;
        int spent;
        int held;
    };
    for (const Way& way : {Way{"tap Purchasable\nseconds 2\ntap Equipped", "tap PreLevelPopup/Panel/Close", 0, 0},
                           Way{"tap Purchasable", "tap PreLevelPopup/Panel/Close", 5, 1},
                           Way{"tap Equipped", "back", 0, 0}, Way{"tap Purchasable", "tap StartButton", 5, 1}}) {
        Run("tap PlayButton\nwait-tappable PreLevelPopup/Panel/Close\nseconds 0.5\n" + std::string(way.taps) +
            "\nseconds 2");
        Run("expect-text PreLevelPopup/CoinsBar " + std::to_string(coins - way.spent));
        Run(std::string(way.leave) + "\nwait-gone PreLevelPopup");
        ASSERT_TRUE(Sync()) << way.taps;
        EXPECT_EQ(Coins(), coins - way.spent) << way.taps;
        EXPECT_EQ(ServerCount("Currency", "HardCoin"), coins - way.spent) << way.taps;
        EXPECT_EQ(ServerCount("PreLevelBooster", "ExtraBird"), way.held) << way.taps;
    }
}

TEST_F(MapScreenTest, AMoonBurstsTheBubbleAndASnippetAppearsForGood) {
    WinUpTo("SnippetRevealPopup", 3);
    Run("expect-gone MeadowEpisode/Well\nexpect-shown Bubble1");
    Film("snippet", 8, 0.35);
    Run("to-map\nexpect-shown MeadowEpisode/Well\nexpect-gone Bubble1");
    Run("restart\nwait-tappable PlayButton\nseconds 2\nexpect-gone SnippetRevealPopup\nexpect-shown "
        "MeadowEpisode/Well");
}

TEST_F(MapScreenTest, AnEpisodesLastStepOpensTheNextPage) {
    WinUpTo("EpisodeRevealPopup", 21);
    Film("episode", 4, 0.3);
    const auto hasGrown = [](const char* bubble) {
        const Ref<SceneObject> found = Scenes::Find(bubble);
        return found && found->GetTransform()->LocalScale().x > 0;
    };
    m_driver.RunUntil([&] { return hasGrown("HarbourEpisode/Bubble1"); }, "the first bubble");
    Run("seconds 0.4");
    EXPECT_FALSE(hasGrown("HarbourEpisode/Bubble2"));
    Run("seconds 0.2");
    EXPECT_TRUE(hasGrown("HarbourEpisode/Bubble2"));
    Run("to-map\nexpect-shown HarbourEpisode\nexpect-gone CoveEpisode\nexpect-shown Bubble1");
}

TEST_F(MapScreenTest, AChaptersLastWinUnlocksTheNextInTheMenu) {
    WinUpTo("ChapterRevealPopup", 15);
    Run("wait ChapterMenuPopup");
    Film("chapter", 12, 1);
    Run("wait-gone ChapterMenuPopup\nwait ChapterIntroPopup\nexpect-text ChapterIntroPopup Cove");
    Run("to-map\nexpect-shown CoveEpisode\nexpect-text ChapterTitle Cove");
}

TEST_F(MapScreenTest, TheBrowserCrossesTheCompletedChapters) {
    Begin(32);
    Run("tap ChaptersButton\nseconds 1\ndrag 300 360 1000 360\nseconds 1");
    Picture("menu");
    Run("tap Browse\nwait ChapterBrowserPopup\nseconds 2");
    Run("fails tap LeftButton\nexpect-text Banner Meadow");
    ExpectPageInView("MeadowEpisode");
    Picture("browser-start");
    Run("tap RightButton\nseconds 2");
    ExpectPageInView("CoveEpisode");
    Run("tap RightButton\nseconds 2\nfails tap RightButton\nexpect-text Banner Cove");
    ExpectPageInView("HarbourEpisode");
    Picture("browser-end");
    Run("tap LeftButton\nseconds 2\nwait-tappable RightButton");
    ExpectPageInView("CoveEpisode");
}

// The walls behind the chapters cover a screen of any shape, and keep their size where they already do: the map's own,
// whose table reaches the bottom, the chapter menu's and the browser's, whose page covers it too.
TEST_F(MapScreenTest, TheChapterWallsCoverAScreenOfAnyShape) {
    for (const Vector2Int size : {Vector2Int(1280, 720), Vector2Int(1000, 1000), Vector2Int(720, 1280)}) {
        SCOPED_TRACE(size.x);
        Begin(32);
        Screen::SetSize(size);
        Run("seconds 1");
        ExpectWall("PeaksEpisode/Wall");
        EXPECT_LE(RectTransform::Of(Scenes::Find("PeaksEpisode/Floor").Get())->ScreenRect().y, 0);
        Picture("walls-map-" + std::to_string(size.x));
        Run("tap ChaptersButton\nseconds 1");
        ExpectWall("ChapterMenuPopup/Background1");
        ExpectWall("ChapterMenuPopup/Background2");
        Picture("walls-menu-" + std::to_string(size.x));
        const std::string middle = " " + std::to_string(size.y / 2) + " ";
        Run("drag " + std::to_string(size.x / 5) + middle + std::to_string(size.x * 4 / 5) + middle + "\nseconds 1");
        Run("tap Browse\nwait ChapterBrowserPopup\nseconds 2");
        ExpectWall("ChapterBrowserPopup/Background");
        ExpectPageInView("MeadowEpisode");
        Picture("walls-browser-" + std::to_string(size.x));
        Run("close-popups\nseconds 1");
    }
}

// The browser scales the popups to the screen's width while it is open. Gone with every popup, as when the game comes
// back after hours away and logs in again, it leaves them as they were: on a screen of 21:9 the next one fits.
TEST_F(MapScreenTest, ThePopupsFitAWideScreenAfterTheBrowserWentWithEveryPopup) {
    Begin(32);
    Screen::SetSize({2560, 1080});
    Run("seconds 1\ntap ChaptersButton\nseconds 2\ncall PageSnap.PreviousPage\nseconds 1");
    Run("tap Browse\nwait ChapterBrowserPopup\nseconds 2");
    Run("pause\nresume 7200\nseconds 15\nto-map\nexpect-gone ChapterBrowserPopup");
    Run("tap PlayButton\nwait-tappable StartButton\nseconds 1");
    Picture("wide-pre-level");
    const Rect panel = RectTransform::Of(Scenes::Find("PreLevelPopup/Panel").Get())->ScreenRect();
    EXPECT_GE(panel.y, 0);
    EXPECT_LE(panel.YMax(), 1080);
}

// The back key puts an open tooltip away before it asks whether the player is leaving, and the next tap acts.
TEST_F(MapScreenTest, TheBackKeyPutsAToolTipAwayFirst) {
    Begin(1);
    Run("tap StarChestBar/StarChest/Image\nwait SpeechBubbleTooltip\nback\nseconds 0.5");
    Run("expect-gone SpeechBubbleTooltip\nexpect-gone ExitGamePopup\ntap ChaptersButton\nwait ChapterMenuPopup");
}

TEST_F(MapScreenTest, InArabicTheMenuRunsFromRightToLeft) {
    Begin(1);
    Service<UI::Localizer>()->SetLocale("ar-AE", {});
    Run("seconds 2");
    Picture("arabic-map");
    // The play button reads from the right as well: its arrow leads, on the right, and still points right, as a sign
    // to play does in every language.
    const Ref<SceneObject> arrow = Scenes::Find("PlayButton/Face/Icon");
    const Ref<SceneObject> label = Scenes::Find("PlayButton/Face/Text");
    ASSERT_TRUE(arrow && label);
    EXPECT_GT(arrow->GetTransform()->Position().x, label->GetTransform()->Position().x);
    EXPECT_GT(arrow->GetTransform()->WorldScale().x, 0);
    // The settings' side tabs stand at the right, and their close button at the left.
    Run("tap SettingsButton\nseconds 1.5");
    const auto x = [](const char* name) {
        const Ref<SceneObject> found = Scenes::Find(name);
        EXPECT_TRUE(found) << name;
        return found ? RectTransform::Of(found.Get())->ScreenRect().Center().x : 0.f;
    };
    EXPECT_GT(x("SettingsPopup/Panel/Tabs"), x("SettingsPopup/Panel/Inbox"));
    EXPECT_LT(x("SettingsPopup/Panel/Close"), x("SettingsPopup/Panel/Ribbon"));
    Picture("arabic-settings");
    Run("close-popups\nseconds 1");
    Run("tap ChaptersButton\nseconds 1");
    Picture("arabic-menu");
    Run("drag 1000 360 300 360\nseconds 1\nwait-tappable Replay");
}

// The frame round the map turns with the reading: the profile, the lives and the coins run from the top right, the
// countdown of the lives stays clear of the heart, the play button leads at the bottom left, the events' column and its
// second column stay on the screen, and the bars fill from the right. The book itself is a picture, and stays as it is.
TEST_F(MapScreenTest, InArabicTheMapsFrameReadsFromTheRightAndBack) {
    Begin(30);
    Run("server timed-item UnlimitedLives 120\nrestart\nto-map");
    const auto at = [](const std::string& name) {
        const Ref<SceneObject> found = Scenes::Find(name);
        EXPECT_TRUE(found) << name;
        return found ? RectTransform::Of(found.Get())->ScreenRect() : Rect{};
    };
    const auto expectReading = [&](bool fromRight) {
        const float side = fromRight ? -1.0f : 1.0f;
        EXPECT_LT(side * at("ProfileBar").Center().x, side * at("LivesArea").Center().x);
        EXPECT_LT(side * at("LivesArea").Center().x, side * at("CoinsArea").Center().x);
        EXPECT_LT(side * at("SunChestBar").Center().x, side * at("SettingsButton").Center().x);
        EXPECT_LT(side * at("ChaptersButton").Center().x, side * at("PlayButton").Center().x);
        EXPECT_LT(side * at("LeaderboardButton").Center().x, side * at("EventButtons").Center().x);
        const Rect inside = at("StarChestBar/FillMeter/Inside");
        const Rect fill = at("StarChestBar/FillMeter/Inside/Fill");
        EXPECT_GT(fill.width, 0);
        EXPECT_LT(fill.width, inside.width);
        EXPECT_NEAR(fromRight ? fill.XMax() : fill.x, fromRight ? inside.XMax() : inside.x, 0.5f);
        // The countdown of the unlimited lives takes the purchase icon's room, not the heart's.
        const Rect countdown = at("LivesArea/TimeCounter");
        const Rect heart = at("LivesArea/Heart");
        EXPECT_TRUE(fromRight ? countdown.XMax() <= heart.x : countdown.x >= heart.XMax());
        const Rect screen = Rect::FromMinMax(Vector2(0), Screen::Size());
        for (const char* button : {"BonfireEventButton", "SunflowerButton", "ShopEventButton", "PlayButton"}) {
            EXPECT_TRUE(screen.Contains(at(button).Min()) && screen.Contains(at(button).Max())) << button;
        }
    };
    expectReading(false);
    Run("language ar\nto-map\nseconds 1");
    Picture("arabic-frame");
    expectReading(true);
    // And as the language is chosen in the settings.
    Service<UI::Localizer>()->SetLocale("en-US", {});
    Run("seconds 1");
    expectReading(false);
    Service<UI::Localizer>()->SetLocale("ar-AE", {});
    Run("seconds 1");
    expectReading(true);
}

// The star chest's tip hangs under the chapter's banner when that shows beneath the chest, rather than over its words.
TEST_F(MapScreenTest, TheStarChestsTipHangsUnderTheChaptersBanner) {
    Run("server live-events off\nmap-at 13\ntap StarChest/Image\nwait SpeechBubbleTooltip\nseconds 1\n"
        "tap SpeechBubbleTooltip\nwait-gone SpeechBubbleTooltip\nseconds 1\nexpect-shown StarChest/Scroll/ScrollText\n"
        "tap StarChest/Image\nwait SpeechBubbleTooltip\nseconds 1");
    const auto rect = [](const std::string& name) { return RectTransform::Of(Scenes::Find(name).Get())->ScreenRect(); };
    EXPECT_FALSE(rect("SpeechBubbleTooltip/Bubble").Overlaps(rect("StarChest/Scroll")));
    EXPECT_NEAR(rect("SpeechBubbleTooltip/Bubble").Center().x, rect("StarChest/Image").Center().x, 2);
}

// Nothing of the sun bar is drawn over its count, wherever its coins fall along it, in either reading, on the map
// and in the win popup.
TEST_F(MapScreenTest, TheSunBarsCoinsLeaveItsCountReadable) {
    SetSunThresholds(190, 215, 500);
    Begin(2);
    Run("server inventory Progress PlayerXP 140\nrestart\nto-map\nexpect-text SunChestBar 140/500");
    const auto expectCountClear = [this](const std::string& barPath, const std::string& picture) {
        const Ref<SceneObject> bar = Scenes::Find(barPath);
        const Ref<SceneObject> count = Scenes::Find(barPath + "/FillMeter/AmountText");
        ASSERT_TRUE(bar && count) << barPath;
        Layout::Flush();
        const Label& label = *count->GetComponent<Label>();
        std::vector<Rect> ink;
        for (const Rect& glyph : label.GlyphBoxes()) {
            const RectTransform& rect = *label.GetRect();
            ink.push_back(Rect::FromMinMax(rect.LocalToScreen(glyph.Min()), rect.LocalToScreen(glyph.Max())));
        }
        ASSERT_FALSE(ink.empty());
        // What comes after the count in the bar's tree is drawn over it.
        bool passedCount = false;
        std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
            if (!object.IsActiveInHierarchy()) return;
            if (&object == count.Get()) passedCount = true;
            const Ref<Image> image = object.GetComponent<Image>();
            if (passedCount && image && image->IsEnabled() && image->Alpha() > 0) {
                const Rect cover = image->GetRect()->ScreenRect();
                for (const Rect& glyph : ink) {
                    EXPECT_FALSE(cover.Overlaps(glyph)) << object.Path() << " covers the count";
                }
            }
            for (const Ref<Transform>& child : object.GetTransform()->Children())
                visit(*child->GetSceneObject());
        };
        visit(*bar);
        Picture(picture);
    };
    expectCountClear("SunChestBar", "sun-bar-count");
    Service<UI::Localizer>()->SetLocale("ar-AE", {});
    Run("seconds 1");
    expectCountClear("SunChestBar", "sun-bar-count-arabic");
    Service<UI::Localizer>()->SetLocale("en-US", {});
    Run("seconds 1\nplay\nautoplay\nwait LevelCompletePopup\nseconds 2");
    expectCountClear("SunBar/Bar", "sun-bar-count-win");
}

// The pre-level popup's coin bar reads from the right as the map's does, whether the game starts in Arabic or it is
// chosen on the way.
TEST_F(MapScreenTest, InArabicThePreLevelPopupsCoinBarReadsFromTheRight) {
    Begin(8);
    const auto expectReading = [this](bool fromRight, const std::string& picture) {
        Run("tap PlayButton\nwait-tappable StartButton\nseconds 0.5");
        const auto at = [](const std::string& name) {
            const Ref<SceneObject> found = Scenes::Find("PreLevelPopup/CoinsBar/" + name);
            EXPECT_TRUE(found) << name;
            return found ? RectTransform::Of(found.Get())->ScreenRect().Center().x : 0.f;
        };
        const Ref<SceneObject> bar = Scenes::Find("PreLevelPopup/CoinsBar");
        ASSERT_TRUE(bar);
        const float side = fromRight ? -1.0f : 1.0f;
        EXPECT_LT(side * at("Icon"), side * at("Amount"));
        EXPECT_LT(side * at("Amount"), side * at("Plus"));
        // It stands in the corner that the map's coins lean to.
        const float centre = RectTransform::Of(bar.Get())->ScreenRect().Center().x;
        EXPECT_LT(side * centre, side * Screen::Size().x / 2.0f);
        Picture(picture);
        Run("tap PreLevelPopup/Panel/Close\nwait-gone PreLevelPopup");
    };
    expectReading(false, "pre-level-coins");
    Service<UI::Localizer>()->SetLocale("ar-AE", {});
    Run("seconds 1");
    expectReading(true, "pre-level-coins-arabic");
    Run("language ar\nto-map");
    expectReading(true, "pre-level-coins-arabic-start");
}

TEST_F(MapScreenTest, ABirdIsIntroducedOnceAndNotHurried) {
    Begin(9);
    BookWin();
    ReturnToMap();
    Run("wait UnlockBirdsPopup\nseconds 0.6\ntap 640 360\nseconds 0.3\nexpect-shown UnlockBirdsPopup");
    Run("seconds 5\ntap 640 360\nwait-gone UnlockBirdsPopup\nto-map");
    ReturnToMap();
    Run("seconds 4\nexpect-gone UnlockBirdsPopup");
}

// The popup of a power-up that a win unlocks names it and says from when it is there; what it does, its lesson tells.
TEST_F(MapScreenTest, ANewPowerUpIsNamedWithoutItsLesson) {
    Begin(10);
    BookWin();
    ReturnToMap();
    Run("wait UnlockPowerUpPopup\nseconds 1\nexpect-text UnlockPowerUpPopup next");
    Picture("power-up-unlocked");
    Run("fails expect-text UnlockPowerUpPopup brittle");
}

TEST_F(MapScreenTest, APowerUpsUnlockBringsTheServersGift) {
    Begin(11);
    BookWin();
    ASSERT_TRUE(Sync());
    const int before = Service<Inventory>()->GetItemCount(ItemType::PowerUp, "ChillingWind");
    ReturnToMap();
    Run("wait FreeGiftPopup\nexpect-text FreeGiftPopup Chilling\ntap ClaimButton");
    EXPECT_GT(Service<Inventory>()->GetItemCount(ItemType::PowerUp, "ChillingWind"), before);
}

TEST_F(MapScreenTest, PastTheLastLevelThereIsNothingToPlay) {
    Run("server live-events off");
    Begin(45);
    Picture("the-last-level");
    BookWin();
    ReturnToMap();
    Run("wait StarChestPopup\nseconds 1\nback\nwait ChapterCompletePopup\nseconds 0.5\ntap 640 360");
    Film("finale", 4, 0.8);
    Run("expect-text ChapterCompletePopup complete\ntap TapToContinue\nwait-gone ChapterCompletePopup\nto-map");
    // The play button loses its level number and keeps its face.
    Run("expect-text SagaEndPlate 45/45\nexpect-gone StarChest/Scroll\nexpect-gone PlayButton/Face/Text\nexpect-shown "
        "PlayButton/Face/Icon\nexpect-gone PlayButton/NoMoreLevels\nexpect-gone PlayButton/Difficulty");
    Picture("the-end");

    // Past the levels that ask about reminders, the question comes at the next start.
    Run("restart\nto NotificationsPermissionPopup\ntap NotificationsPermissionPopup/Panel/Buttons/No\nwait-tappable "
        "PlayButton\nseconds 3\nexpect-gone ChapterCompletePopup\nexpect-text SagaEndPlate "
        "45/45");
    Run("tap PlayButton\nwait NoMoreLevelsPopup");
    EXPECT_EQ(Service<LifeManager>()->GetLives(), 5);
    Run("seconds 1\nexpect-gone Panel/Update\ntap Panel/Ok\nwait-gone NoMoreLevelsPopup");

    Run("server config GameParameterData.storeUrlGoogle https://store.example/slingcart\nrestart\nto-map");
    Run("tap PlayButton\nwait-tappable Panel/Update");
}

} // namespace
