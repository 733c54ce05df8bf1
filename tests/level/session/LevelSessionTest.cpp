#include "engine/audio/Mixer.h"
#include "engine/base/Strings.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "level/birds/Bird.h"
#include "level/flow/GameManager.h"
#include "level/model/content/PackagedLevelContentManager.h"
#include "level/presentation/audio/AudioWrapper.h"
#include "level/session/CoreManagerBase.h"
#include "level/session/CoreProgressBase.h"
#include "meta/economy/inventory/Inventory.h"
#include "meta/economy/lives/LifeManager.h"
#include "support/LevelTest.h"

#include <set>

namespace {

template <class T>
Ref<T> Service() {
    return Container::Global().Resolve<T>();
}

class LevelSessionTest : public LevelTest {
protected:
    static int Lives() { return Service<LifeManager>()->GetLives(); }
    static int Coins() { return Service<Inventory>()->GetCoins(); }
    static int Attempts() { return Service<CommonCore::CoreManagerBase>()->LastLevelRetryCount(); }

    void PressPlay() {
        Run("tap PlayButton");
        Tap("StartButton");
    }
    void Tap(const std::string& button) {
        Run("wait-tappable " + button);
        Run("tap " + button);
    }
    void RunOutOfMoves() {
        Run("shoot 45 0.4");
        Run("wait OutOfMovesPopup");
    }
    void GiveUp() {
        while (!RunUntil([] { return Shows("LevelFailPopup"); }, 2)) {
            Run("back");
        }
    }
    static bool Shows(const std::string& name) { return Scenes::Find(name).IsAlive(); }
    float Loudness(double seconds) {
        Mixer::StartRecording();
        RunSeconds(seconds);
        return Mixer::StopRecording().RootMeanSquare();
    }
};

TEST_F(LevelSessionTest, AnAttemptTakesALifeAndAWinReturnsIt) {
    Run("to-map");
    const int lives = Lives();
    PressPlay();
    Run("wait SlingInput");
    Run("wait-turn");
    EXPECT_EQ(Lives(), lives - 1);

    Run("autoplay");
    Run("to-map");
    EXPECT_EQ(Lives(), lives);
    Run("restart");
    Run("to-map");
    EXPECT_EQ(Service<CoreProgressBase>()->CurrentSagaLevel(), 2);
    Run("server count Progress SagaLevel");
    Run("expect-output 2");
}

TEST_F(LevelSessionTest, ServedMetadataAndModificationsChangeTheMoves) {
    Run("to-map");
    Run("server config CoreGameParameterData.EnableAutoBalancer true");
    Run(R"(server edit-file LevelMetaDataConfig.json "LevelDifficultyTag":0,"MoveCount":6 "LevelDifficultyTag":1,"MoveCount":21)");
    Run(R"(server put-file levelModifications.json {"levelTag":"saga_1","modifications":[{"levelId":"tutorial_first_shot.json","movesModification":-4}]})");
    Run("restart");
    Run("to-map");
    Picture("hard-play-button");
    EXPECT_EQ(Service<ILevelContentManager>()->GetLevelDifficultyTag(1), LevelDifficultyTag::Hard);

    PressPlay();
    Run("wait SlingInput");
    Run("wait-turn");
    Picture("served-moves");
    EXPECT_EQ(Game().MovesLeft(), 17);
}

TEST_F(LevelSessionTest, BoughtMovesResumeTheBoardAndTheTheme) {
    Run("map-at 11");
    EXPECT_EQ(Mixer::State("Scene"), "meta");
    Open("hopeless");
    EXPECT_EQ(Mixer::State("Scene"), "game");
    const Ref<LevelObject> pig = At(26, 0.5f);
    const int coins = Coins();

    RunOutOfMoves();
    EXPECT_EQ(Mixer::State("Track"), "stinger");
    Tap("OutOfMovesPopup/Panel/Buttons/Buy");
    Run("wait-gone OutOfMovesPopup");
    Run("wait-turn");
    EXPECT_LT(Coins(), coins);
    EXPECT_GT(Game().MovesLeft(), 0);
    EXPECT_TRUE(pig.IsAlive());
    EXPECT_EQ(Mixer::State("Track"), "theme");

    const float withMusic = Loudness(2);
    AudioWrapper::Instance().MuteMusic(true);
    AudioWrapper::Instance().MuteAmbience(true);
    RunSeconds(1);
    EXPECT_LT(Loudness(0.5), withMusic / 4);
    AudioWrapper::Instance().PostEvent("ui_game_level_fail");
    EXPECT_GT(Loudness(0.5), withMusic / 4);
}

TEST_F(LevelSessionTest, LeavingTheCoinsPopupLeadsBackToTheLivesPopup) {
    Run("map-at 11");
    Open("hopeless");
    while (Lives() > 0) {
        Service<LifeManager>()->ConsumeLife();
    }
    Service<Inventory>()->ApplyInventoryOperation(ItemType::Currency, -Coins(), "HardCoin");
    RunOutOfMoves();
    GiveUp();
    Tap("RetryButton");

    for (const char* leave : {"tap OutOfCoinsPopup/Panel/Buttons/Button2", "back"}) {
        Tap("OutOfLivesPopup/Panel/Buttons/Buy");
        Run("wait-tappable OutOfCoinsPopup/Panel/Buttons/Button2");
        Run("expect-gone OutOfLivesPopup");
        Run(leave);
        Run("wait-gone OutOfCoinsPopup");
    }
    Run("wait OutOfLivesPopup");
}

TEST_F(LevelSessionTest, TheBirdOrderIsFixedPerLevelOrPerAttempt) {
    for (const std::string order : {"FixedPerLevel", "FixedPerAttempt"}) {
        Run("server config CoreGameParameterData.RandomBirdOrder " + order);
        Run("restart");
        Run("map-at 19");
        std::vector<std::vector<BlockColor>> attempts(2);
        for (std::vector<BlockColor>& birds : attempts) {
            Open("flock");
            while (birds.size() < 6) {
                Run("wait-turn");
                birds.push_back(Game().CurrentBird()->color);
                Run("shoot -60 0.4");
            }
        }
        EXPECT_GT(std::set(attempts[0].begin(), attempts[0].end()).size(), 1u);
        EXPECT_EQ(attempts[0] == attempts[1], order == "FixedPerLevel");
    }
}

TEST_F(LevelSessionTest, ADamagedLevelCostsNothingAndLeadsBackToTheMap) {
    Run("to-map");
    Run("allow-error level");
    const int lives = Lives();
    const int attempts = Attempts();
    const std::string good = Service<ILevelContentManager>()->LoadLevelJsonSyncByName("tutorial_first_shot.json");
    const auto with = [&good](const std::string& from, const std::string& to) {
        return Strings::Replace(good, from, to);
    };

    for (const std::string& damaged :
         {good.substr(0, good.size() / 2), std::string("{}"), with("heights", "lost"),
          with("\"checkpointIndex\":0", "\"checkpointIndex\":77"), with("\"checkpoints\"", "\"lost\""),
          with("\"index\":0", "\"index\":9"), with("\"cameraAreaId\":", "\"cameraAreaId\":9"),
          with("\"cameraAreas\":[", "\"cameraAreas\":[{},")}) {
        ASSERT_NE(damaged, good);
        Service<PackagedLevelContentManager>()->StandIn(1, "damaged.json", damaged);
        PressPlay();
        Run("wait-gone PreLevelPopup");
        RunSeconds(1);
        Run("wait-tappable PlayButton");
        EXPECT_EQ(Lives(), lives);
        EXPECT_EQ(Attempts(), attempts);
    }
    Run("use-level one-move");
    PressPlay();
    Run("wait SlingInput");
    Run("wait-turn");
}

} // namespace
