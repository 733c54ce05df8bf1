#include <gmock/gmock.h>

#include "backend/profile/UserData.h"
#include "backend/save/UserPrefs.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IUserPrefs.h"
#include "economy/chests/SunChestManager.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/inventory/Inventory.h"
#include "engine/assets/ZipArchive.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Strings.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/Label.h"
#include "level/birds/anger/AngerMeterVisualsController.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/results/complete/SeamlessPlayRules.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "level/results/winstreak/WinStreakManager.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "support/LevelTest.h"

namespace {

class WinTest : public LevelTest {
protected:
    void Win() { Run("open-level one-move\nautoplay\nexpect-output won"); }
    std::string ServerStreak() {
        Sync();
        return Run("server state userData.win_streak_progress");
    }
    int Streak() { return Service<IWinStreakManager>()->Level(); }
};

TEST_F(WinTest, AHardWinFliesThreeStreamsAndATapSpeedsThemUp) {
    Run(R"(server edit-file LevelMetaDataConfig.json wooden_horse two-stops)");
    Run("server config GameParameterData.sunflowerConfig.enabled false");
    Run("map-at 15\nopen-level two-stops\nautoplay\nexpect-output won\nwait LevelCompletePopup\nexpect-gone MovesLeft");
    const auto suns = Service<SunChestManager>();
    EXPECT_GT(suns->LastXpGainMovesLeft(), 0);
    EXPECT_EQ(suns->LastXpGainDifficulty(), 40);

    Run("wait MovesLeft\nseconds 1\nexpect-shown Difficulty/Hard");
    Picture("hard-win");
    // The words below the birds left count with them.
    const auto text = [](const std::string& name) { return Scenes::Find(name)->GetComponent<Label>()->Text(); };
    EXPECT_EQ(text("MovesLeft/Caption"), text("MovesLeft/Count") == "1" ? "Bird left" : "Birds left");
    EXPECT_TRUE(Scenes::FindComponent<RewardObjectFloater>());
    Run("tap TapArea");
    EXPECT_GT(Time::Scale(), 1);
    Run(Format("seconds 5\nexpect-text SunBar {0}/500", 140 + suns->LastXpGainMovesLeft()));
    Run("tap TapArea\nwait PlayButton");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WinTest, OddSettingsStillLetThePlayerLeave) {
    Run("server live-events off\nserver config GameParameterData.playerXpFromSagaLevelComplete 0");
    Run(R"(server config GameParameterData.WinStreakConfig.Levels [{"AngeredShots":7},{"AngeredShots":9}])");
    Run("server config GameParameterData.seamlessPlay.variant 7\nserver config "
        "GameParameterData.seamlessPlay.unlockLevel 2");
    Run("server config GameParameterData.WinStreakConfig.WinStreakUnlockLevel 5");
    Run("server config GameParameterData.PreLevelExtraBirdConfig.Enabled false\nmap-at 7");
    Win();
    Run("wait-tappable VariantA/Home\ntap VariantA/Home\nwait PlayButton");
}

TEST_F(WinTest, ASunChestOrANewChapterSendsSeamlessPlayBackToTheMap) {
    Run("server config GameParameterData.seamlessPlay.unlockLevel 2\nmap-at 13\nserver inventory Progress PlayerXP "
        "450\nrestart");
    Win();
    Run("seconds 15\nexpect-shown LevelCompletePopupSeamless\nexpect-gone VariantA\ntap TapArea\nwait "
        "PlayButton\nmap-at 15");
    Win();
    Run("seconds 15\nexpect-gone VariantA\ntap TapArea\nwait PlayButton");
}

// The last installed level, under a cap that the server set higher: nothing else waits, but there is no next level.
TEST_F(WinTest, SeamlessPlayStopsAfterTheLastInstalledLevel) {
    Run("server config GameParameterData.videoAdChestConfig null\nserver config "
        "GameParameterData.PreLevelExtraBirdConfig.Enabled false\nmap-at 45");
    Service<IUserPrefs>()->SetString(EndGameEventManager::END_GAME_EVENT_MAX_LEVEL_SAGA, R"({"LevelList":[100]})");
    Win();
    const Ref<Inventory> inventory = Service<Inventory>();
    for (const BundleSourceType chest : {BundleSourceType::StarChest, BundleSourceType::SunChest}) {
        for (const InventoryItemBundle& bundle : inventory->GetBundles(chest)) {
            inventory->ApplyClaimBundleOperation(bundle.Id);
        }
    }
    EXPECT_FALSE(Container::Current().Create<SeamlessPlayRules>()->CanContinueToNextLevel());
}

// A saga that the server has cut short in the middle of a chapter: nothing else waits after its last level, and only
// that there is no next one stops seamless play.
TEST_F(WinTest, SeamlessPlayGoesOnOnlyToALevelThatExists) {
    Run("use-level one-move");
    const std::string level = Service<ILevelContentManager>()->LoadLevelJsonSyncByName("one-move.json");
    std::vector<ZipArchive::Entry> files = {{"manifest.json", R"({"levels": ["first.json", "second.json"]})"}};
    for (const char* name : {"first.json", "second.json"})
        files.emplace_back(name, level);
    m_driver.ServerControl({"put-file", "LevelPack1.zip", ZipArchive::Pack(files)});
    m_driver.ServerControl({"put-file", "levels_manifest.json", R"({"tag":"short","levelpacks":["LevelPack1.zip"]})"});
    Run("server config GameParameterData.videoAdChestConfig null\nserver config "
        "GameParameterData.PreLevelExtraBirdConfig.Enabled false\nrestart\nmap-at 2");
    const auto canContinue = [] { return Container::Current().Create<SeamlessPlayRules>()->CanContinueToNextLevel(); };
    ASSERT_EQ(Service<CommonCore::CoreManagerBase>()->TotalLevelCount(), 2);
    ASSERT_TRUE(canContinue());
    Win();
    EXPECT_FALSE(canContinue());
}

TEST_F(WinTest, WinsRaiseTheStreakAndAKilledLevelEndsItOnce) {
    Run("server config GameParameterData.WinStreakConfig.WinStreakUnlockLevel 5\nmap-at 7");
    for (const char* expected : {"2", "3"}) {
        Win();
        Run("to-map");
        EXPECT_THAT(ServerStreak(), testing::HasSubstr(expected));
    }
    Run("open-level one-move\nexpect GrumbleMeterManager.extraCharges 3");
    Run("wait-until GrumbleMeterManager.extraCharges 2");
    Picture("streak-charges");
    Run("kill\nto-map");
    EXPECT_EQ(Streak(), 0);

    Sync();
    Run("server user-value win_streak_progress 2\nrestart\nto-map");
    EXPECT_EQ(Streak(), 2);
    // The killed level was settled once: a start with no server to say otherwise keeps the streak.
    Run("server down\nrestart\nto-map");
    EXPECT_EQ(Streak(), 2);
}

TEST_F(WinTest, TheRatingNamesTheWonLevelAndTapsBringOneInterstitial) {
    Run("server fill-ads LevelStartInterstitial plain\nserver config GameParameterData.levelRating true\nmap-at 7");
    Win();
    const std::string name = Strings::Replace(Service<ILevelContentManager>()->GetNameByIndex(6), ".json", "");
    Run("wait-tappable Like\nseconds 10");
    Picture("rating");
    Run("tap Like\nexpect-shown Thanks/Liked");
    int clicks = 0;
    Lifetime listening;
    Mixer::Posted().Add(listening, [&clicks](const std::string& event) { clicks += event == "ui_gen_button_select"; });
    // The tap is heard when the ad that it brought has closed.
    Run("tap TapArea\nwait DeviceDialog\nseconds 1");
    EXPECT_EQ(clicks, 0);
    // A second tap while the ad shows asks for no other, and does not leave before the ad has closed.
    Run("call LevelCompletePopup.ButtonClicked\nseconds 3\nexpect-shown LevelCompletePopup\nexpect-shown DeviceDialog");
    EXPECT_EQ(clicks, 1);
    Run("tap Button0\nwait PlayButton\nexpect-gone DeviceDialog");
    EXPECT_EQ(clicks, 2);
    Run("seconds 60");
    EXPECT_THAT(Run("server events level_rating"), testing::HasSubstr(R"("level_name":")" + name + '"'));
}

// The return trip's level is named as it is, not by the saga level.
TEST_F(WinTest, TheRatingOfATripLevelNamesThatLevel) {
    Run("server tvt off\nserver config GameParameterData.levelRating true\nmap-at 22\ntap SLTEventButton\n"
        "wait SLTEventPopup\nseconds 1\ntap SLTEventPopup/Panel/Bottom/Play\nwait Hud\nwait-turn\nautoplay\n"
        "wait-tappable Like\ntap Like\nexpect-shown Thanks/Liked");
    const std::string name = Strings::Replace(Service<ILevelContentManager>()->GetNameByIndex(10), ".json", "");
    Run("seconds 60");
    EXPECT_THAT(Run("server events level_rating"), testing::HasSubstr(R"("level_name":")" + name + '"'));
}

// A level left by a kill is settled at the next start by the server's configuration, not the one built in, which
// knows only three streak levels.
TEST_F(WinTest, AKilledLevelOfALongStreakIsSettledByTheServersConfiguration) {
    const std::vector<std::string> levels(8, R"({"AngeredShots":1})");
    Run("server config GameParameterData.WinStreakConfig.Levels [" + Strings::Join(levels, ",") + "]\nmap-at 14");
    Sync();
    Run("server user-value win_streak_progress 8\nrestart\nto-map\nopen-level one-move\nwait-turn\nkill\nto-map");
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(Service<IWinStreakManager>()->PreviousLevel(), 8);
}

// The save file and the user data may be read in either order at start-up: a level left unfinished is settled only
// once both have been, and then counts as lost.
TEST_F(WinTest, AnUnfinishedLevelIsSettledOnlyOnceTheSaveAndTheUserDataAreRead) {
    Run("map-at 14");
    Sync();
    Run("server user-value win_streak_progress 2\nrestart\nto-map");
    ASSERT_EQ(Streak(), 2);
    const auto playing = static_cast<int>(WinStreakManager::PlayState::Playing);
    const Delegate<void(const TypeInfo&)> ready(Owner::Run(), [](const TypeInfo&) {});
    for (const bool saveFileFirst : {false, true}) {
        SCOPED_TRACE(saveFileFirst ? "the user data comes last" : "the save file comes last");
        const Ref<UserPrefs> prefs = Service<UserPrefs>();
        const Ref<UserData> userData = Service<UserData>();
        prefs->SetInt(WinStreakManager::STATE_KEY, playing);
        prefs->Save();
        saveFileFirst ? userData->Reset() : prefs->Reset();
        const auto starting = Container::Current().Create<WinStreakManager>();
        starting->OnContextStart();
        prefs->Init(ready);
        userData->Init(ready);
        // Not before the frame after both are read.
        EXPECT_EQ(prefs->GetInt(WinStreakManager::STATE_KEY), playing);
        RunFrames(2);
        EXPECT_EQ(prefs->GetInt(WinStreakManager::STATE_KEY), 0);
        EXPECT_EQ(starting->Level(), 0);
        Run("server user-value win_streak_progress 2\nrestart\nto-map");
    }
}

// Short of the streak's top, the stages' look offers the next win's fiery shots as orbs that flicker.
TEST_F(WinTest, TheStagesLookOffersTheNextWinsShotsAsFlickeringOrbs) {
    Run("server config GameParameterData.WinStreakConfig.WinStreakBrisa true\nmap-at 14");
    Sync();
    Run("server user-value win_streak_progress 2\nrestart\nto-map\nopen-level one-bird-short\nshoot 88 1\n"
        "wait-tappable OutOfMovesPopup/Panel/Close\nexpect-shown PositiveItems/Item/AngerOrbFlickering 3");
    Picture("streak-stages-offer");
}

// In the stages' look the stake is one of three angered birds, and the last stands for every streak past it.
TEST_F(WinTest, AStreakLongerThanItsMeterIsStillLost) {
    const std::vector<std::string> levels(8, R"({"AngeredShots":9})");
    Run("server config GameParameterData.WinStreakConfig.Levels [" + Strings::Join(levels, ",") + "]\nmap-at 14");
    for (const bool stages : {false, true}) {
        SCOPED_TRACE(stages);
        Run(std::string("server config GameParameterData.WinStreakConfig.WinStreakBrisa ") +
            (stages ? "true" : "false"));
        Sync();
        Run("server user-value win_streak_progress 8\nrestart\nto-map");
        ASSERT_EQ(Streak(), 8);
        // The stages' look first shows the stages going dark, and then what is at stake.
        Run("open-level one-bird-short\nshoot 88 1\ntap OutOfMovesPopup/Panel/Close\nseconds " +
            std::string(stages ? "5" : "2"));
        Picture(stages ? "long-streak-stages" : "long-streak");
        if (stages) Run("expect-shown StakeIcons/GoalIcon/Bird3 1\nexpect-gone Bird1\nexpect-gone Bird2");
        Run("tap OutOfMovesPopup/Panel/Close\nwait LevelFailPopup\nseconds 8");
        EXPECT_EQ(Streak(), 0);
        Run("go-home");
    }
}

// The winning shot may fill the anger meter, and its sparks reach the meter after the win: the meter shows itself full,
// but neither calls for a mightier bird nor dims the screen under the results.
TEST_F(WinTest, AMeterThatTheWinningShotFillsCallsForNoMightierBird) {
    Run("server live-events off\nmap-at 7\nopen-level one-move");
    Service<GrumbleMeterManager>()->SetGrumbleMeter(0.99f);
    Run("seconds 1");
    const auto visuals = Service<AngerMeterVisualsController>();
    ASSERT_FALSE(visuals->IsPointerVisible());
    Run("autoplay\nexpect-output won");
    ASSERT_TRUE(Service<GrumbleMeterManager>()->IsGrumbleMeterCharged());
    for (int look = 0; look < 8; ++look) {
        EXPECT_FALSE(visuals->IsPointerVisible()) << look;
        Run("expect-gone AngerMeter/Dim\nseconds 0.5");
    }
    Run("wait LevelCompletePopup\nseconds 1");
    EXPECT_FALSE(visuals->IsPointerVisible());
    Picture("won-with-a-full-meter");
}

} // namespace
