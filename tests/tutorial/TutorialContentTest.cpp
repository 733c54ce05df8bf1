#include <string>
#include <vector>

#include "core/util/runtime/TimeManager.h"
#include "level/birds/Bird.h"
#include "level/flow/GameManager.h"
#include "programs/slingcart-drive/Finger.h"
#include "support/GameTest.h"
#include "tutorial/TutorialInputBlocker.h"
#include "tutorial/TutorialMaskController.h"
#include "tutorial/TutorialOverlayElement.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace {

class TutorialContentTest : public GameTest {};

// A new bird: the game holds still while he stands out of the dimmed level and a hand goes from him to the pig that
// he can reach, and goes on once the popup about him, which follows, is read.
TEST_F(TutorialContentTest, ANewBirdIsShownWhileTheGameHoldsStill) {
    Run("level 4\nwait-turn\nwait-gone LevelStartPopup\nseconds 1");
    EXPECT_TRUE(Lumo::TimeManager::IsPaused());
    EXPECT_TRUE(Scenes::Find("Dim")->GetComponent<TutorialOverlayImage>()->IsEnabled());
    EXPECT_EQ(Scenes::FindComponent<GameManager>()->CurrentBird()->GetRenderer()->SortingLayerName(), "Tutorial1");
    const Ref<RectTransform> hand = RectTransform::Of(Scenes::Find("Pointers/Hand")->GetSceneObject());
    std::vector<float> places;
    for (int look = 0; look < 8; ++look) {
        places.push_back(hand->ScreenRect().Center().x);
        Run("seconds 0.25");
    }
    Picture("new-bird-held");
    EXPECT_GT(*std::ranges::max_element(places) - *std::ranges::min_element(places), 200)
        << ::testing::PrintToString(places);
    EXPECT_TRUE(Lumo::TimeManager::IsPaused());

    Run("seconds 4\ntap TutorialPopup/Shade\nwait-gone TutorialPopup/Panel\nseconds 1");
    EXPECT_FALSE(Lumo::TimeManager::IsPaused());
    EXPECT_FALSE(Scenes::Find("Dim")->GetComponent<TutorialOverlayImage>()->IsEnabled());
}

// Rolling on to the next stop while the new bird's tutorial holds the game still gets past it as a player would, by
// tapping its popup away, as the contact sheets of the levels do.
TEST_F(TutorialContentTest, RollingOnGetsPastANewBirdsTutorial) {
    Run("level 4\nseconds 4\nnext-checkpoint\nexpect-gone TutorialPopup/Panel");
    EXPECT_FALSE(Lumo::TimeManager::IsPaused());
}

// A popup that opens over a tutorial lies over all of it until it closes. In a level, the new bird's held shot: the
// pause menu takes the hand away and puts the bird lifted above the dimming back among the rest. On the map, the
// kiosk's words: a popup takes the arrow away and closes the cut-out, so that the kiosk's button is no brighter under
// the popup's shade than all else.
TEST_F(TutorialContentTest, APopupOverATutorialCoversAllOfItUntilItCloses) {
    Run("level 4\nwait-turn\nwait-gone LevelStartPopup\nseconds 1");
    const Ref<Renderer> bird = Scenes::FindComponent<GameManager>()->CurrentBird()->GetRenderer();
    ASSERT_EQ(bird->SortingLayerName(), "Tutorial1");
    Run("expect-shown Pointers/Hand/Root/Image\nback\nseconds 1\nexpect-shown Hud/PauseMenu/Menu/Resume");
    EXPECT_NE(bird->SortingLayerName(), "Tutorial1");
    Run("expect-gone Pointers/Hand/Root/Image");
    Picture("tutorial-under-the-pause-menu");
    Run("back\nseconds 1\nexpect-shown Pointers/Hand/Root/Image");
    EXPECT_EQ(bird->SortingLayerName(), "Tutorial1");

    Run("go-home\nmap-at 5\nserver live-event-skin kiosk default\nserver level 8\nrestart\nto ShopEventStartPopup");
    Run("tap ShopEventStartPopup/Panel/Ok\nwait-gone ShopEventStartPopup\nwait-tappable CobbSpeechBubble\n"
        "tap CobbSpeechBubble\nseconds 2\nwait-tappable CobbSpeechBubble\nseconds 1");
    const auto holes = [] { return Scenes::FindComponent<TutorialMaskController>()->CutoutScreenRects().size(); };
    Run("expect-text CobbSpeechBubble/Speaker/Bubble/Bubble/Text \"The kiosk stands here while it is open. What you "
        "win in levels buys its rewards: tap it to see them!\"\nexpect-shown Pointers/Arrow/Root/Image");
    ASSERT_EQ(holes(), 1u);
    Run("show ExitGamePopup\nwait-tappable ExitGamePopup/Panel/Buttons/Stay\nexpect-gone Pointers/Arrow/Root/Image");
    EXPECT_EQ(holes(), 0u);
    Picture("tutorial-under-a-popup");
    Run("tap ExitGamePopup/Panel/Buttons/Stay\nwait-gone ExitGamePopup\nexpect-shown Pointers/Arrow/Root/Image");
    EXPECT_EQ(holes(), 1u);
}

// The words beside the first hand on the rally's sheet and on the tug of teams' stand clear of the sheet's bottom
// edge and of the rally's chests, whichever way the lines read, and whichever hand was flipped before.
TEST_F(TutorialContentTest, TheWordsBesideASheetsFirstHandStandInsideTheSheet) {
    struct Sheet {
        std::string popup;
        std::string way;
        // What the words must leave clear.
        std::vector<std::string> clear;
    };
    const Sheet sheets[] = {
        {"TeamVsTeamEventInfoPopup",
         "to-map\nserver level 15\nrestart\nto TeamVsTeamEventStartPopup\n"
         "tap TeamVsTeamEventStartPopup/Panel/Sides/SideA/Choose",
         {}},
        {"RaceEventInfoPopup",
         "to-map\nserver level 17\nrestart\nto RaceEventStartPopup\n"
         "tap RaceEventStartPopup/Panel/Buttons/JoinLives\nwait RaceEventTierStartPopup\n"
         "tap RaceEventTierStartPopup/Panel/Claim",
         {"Chests/First", "Chests/Second", "Chests/Third"}},
    };
    for (const std::string language : {"en", "ar"}) {
        for (const Sheet& sheet : sheets) {
            Run("device " + language + sheet.popup + "\nlanguage " + language +
                "\nserver config GameParameterData.sunflowerConfig.enabled false\n" + sheet.way + "\nwait " +
                sheet.popup + "\nseconds 2.5");
            const auto rect = [](const std::string& name) {
                return RectTransform::Of(Finger::FindShown(name).at(0))->ScreenRect();
            };
            const Rect words = rect("Pointers/Hand/Root/Label");
            EXPECT_GT(words.y, rect(sheet.popup + "/Panel").y + 0.02f * Screen::Height())
                << language << " " << sheet.popup;
            for (const std::string& part : sheet.clear) {
                EXPECT_FALSE(words.Overlaps(rect(sheet.popup + "/Panel/Body/" + part))) << language << " " << part;
            }
        }
    }
}

// The first flight goes slowly while the lock holds every touch but the sling's; a player who gives the level up
// then finds the map at its own speed and taking taps.
TEST_F(TutorialContentTest, GivingUpInTheSlowedFirstShotLeavesTheMapAsItWas) {
    Run("level 1\nwait-turn\nwait-gone LevelStartPopup\nseconds 1.5\naim 30 1\nlet-go\nframes 20");
    EXPECT_FLOAT_EQ(Lumo::TimeManager::GetTimeScale(Lumo::TimeManager::TimeScaleType::Tutorial), 0.4f);
    EXPECT_TRUE(TutorialInputBlocker::InputLocked());
    Run("back\nseconds 1\ntap Quit\ntap ExitLevelPopup/Panel/Quit\nwait-tappable LevelFailPopup/Panel/Close\n"
        "tap LevelFailPopup/Panel/Close\nwait-tappable PlayButton");
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(TutorialInputBlocker::InputLocked());
    Run("tap SettingsButton\nwait SettingsPopup");
}

} // namespace
