#include "core/util/runtime/TimeManager.h"
#include "level/birds/Bird.h"
#include "level/flow/GameManager.h"
#include "programs/slingcart-drive/Finger.h"
#include "support/GameTest.h"
#include "tutorial/TutorialInputBlocker.h"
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

// The words beside the first hand on the rally's sheet and on the tug of teams' stand clear of the sheet's bottom
// edge, whichever way the lines read.
TEST_F(TutorialContentTest, TheWordsBesideASheetsFirstHandStandInsideTheSheet) {
    struct Sheet {
        std::string popup;
        std::string way;
    };
    const Sheet sheets[] = {
        {"RaceEventInfoPopup",
         "map-at 15\nserver level 17\nrestart\nto RaceEventStartPopup\n"
         "tap RaceEventStartPopup/Panel/Buttons/JoinLives\nwait RaceEventTierStartPopup\n"
         "tap RaceEventTierStartPopup/Panel/Claim"},
        {"TeamVsTeamEventInfoPopup",
         "to-map\nserver level 15\nrestart\nto TeamVsTeamEventStartPopup\n"
         "tap TeamVsTeamEventStartPopup/Panel/Sides/SideA/Choose"},
    };
    for (const std::string language : {"en", "ar"}) {
        for (const Sheet& sheet : sheets) {
            Run("device " + language + sheet.popup + "\nlanguage " + language +
                "\nserver config GameParameterData.sunflowerConfig.enabled false\n" + sheet.way + "\nwait " +
                sheet.popup + "\nseconds 2.5");
            const auto rect = [](const std::string& name) {
                return RectTransform::Of(Finger::FindShown(name).at(0))->ScreenRect();
            };
            EXPECT_GT(rect("Pointers/Hand/Root/Label").y, rect(sheet.popup + "/Panel").y + 0.02f * Screen::Height())
                << language << " " << sheet.popup;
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
