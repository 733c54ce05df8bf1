#include "core/services/IUserPrefs.h"
#include "engine/base/Json.h"
#include "level/flow/GameManager.h"
#include "support/GameTest.h"
#include "tools/bots/LevelBotConfig.h"
#include "tools/bots/LevelBotDataManager.h"
#include "tools/bots/LevelBotIngameController.h"
#include "tools/bots/LevelBotManager.h"
#include "tools/bots/LevelBotReporter.h"

#include <algorithm>

namespace {

class LevelBotTest : public GameTest {
protected:
    static LevelBotDataManager& Data() { return *Service<LevelBotDataManager>(); }
    static LevelBotManager& Bot() { return *Service<LevelBotManager>(); }
};

} // namespace

TEST_F(LevelBotTest, TheSettingsAreKeptInTheSaveDataAndTheSpeedGoesRoundFromOneToFive) {
    Run("to-map");
    EXPECT_FALSE(Data().BotInUse());
    EXPECT_TRUE(Service<IUserPrefs>()->GetString("LevelBotData").empty());

    Data().SetMoveCount(9);
    for (float expected : {2.f, 3.f, 4.f, 5.f, 1.f}) {
        Data().SetTimeScale();
        EXPECT_EQ(Data().TimeScale(), expected);
    }
    const Json saved = Json::Parse(Service<IUserPrefs>()->GetString("LevelBotData"));
    EXPECT_EQ(saved["MoveCount"].IntOr(0), 9);
    Data().LoadClientConfig();
    EXPECT_EQ(Data().Moves(), 9);

    // The least likely first, and equals as they were listed.
    Data().SetBoosterData({{BoosterType::ChillingWind, 50, true},
                           {BoosterType::DucklingRain, 30, true},
                           {BoosterType::FlowerSprout, 30, true}});
    std::vector<BoosterType> order;
    for (const LevelBotBoosterConfigItem& item : Data().BoostersInUse())
        order.push_back(item.BoosterType);
    EXPECT_EQ(order, (std::vector<BoosterType>{BoosterType::DucklingRain, BoosterType::FlowerSprout,
                                               BoosterType::ChillingWind}));
    Data().ClearConfig();
    EXPECT_EQ(Data().Moves(), 15);
}

TEST_F(LevelBotTest, TheLevelListComesFromTheFirstSourceThatYieldsALevel) {
    Run("to-map");
    LevelBotConfig& config = *Data().SkerryConfig();
    const auto with = [&](LevelBotConfigData data) {
        config.SetData(std::move(data));
        return Bot().CreateLevelList();
    };
    LevelBotConfigData data;
    data.LevelNames = LevelBotConfigData::LevelNamesData{true, {"NURSERY", "nowhere", "skittles.json"}};
    data.LevelNumbers = LevelBotConfigData::LevelNumbersData{true, {3, 1}};
    data.LevelRange = LevelBotConfigData::LevelRangeData{true, 5, 7};
    EXPECT_EQ(with(data), (std::vector<int>{5, 7}));

    data.LevelNames->Levels = {"nowhere"};
    EXPECT_EQ(with(data), (std::vector<int>{3, 1}));
    data.LevelNumbers->Enabled = false;
    EXPECT_EQ(with(data), (std::vector<int>{5, 6, 7}));
    data.LevelRange = LevelBotConfigData::LevelRangeData{true, 5, 3};
    EXPECT_TRUE(with(data).empty());
}

TEST_F(LevelBotTest, ASwitchedOnBotPlaysALevelByItselfAndWritesWhatItDid) {
    Run("map-at 7");
    Data().SetInUse(true);
    Data().SetBoosterData({});
    Run("restart\nwait LevelBotPopup\nseconds 3\ntap PlayButton\nwait-tappable StartButton\ntap StartButton");
    Run("wait-until GameManager.gameState PlayerTurn\nexpect LevelBotIngameController.currentState Playing");
    // Its first shot waits four seconds of game time from the checkpoint's start.
    Run("seconds 3\nexpect LevelBotIngameController.shots 0\nwait-until LevelBotIngameController.shots 1");
    // The tester stops it, and it shoots no more until started again.
    Run("wait-until GameManager.gameState PlayerTurn\ntap LevelBotPopup/Banner/StartStop");
    Run("expect-text LevelBotPopup/Banner/State paused");
    const int moves = Service<GameManager>()->MovesLeft();
    Run("seconds 10");
    EXPECT_EQ(Service<GameManager>()->MovesLeft(), moves);
    Run("tap LevelBotPopup/Banner/StartStop\nexpect-text LevelBotPopup/Banner/State playing");
    const std::vector<std::string>& lines = Service<LevelBotReporter>()->Lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Bot type: Random");
    EXPECT_EQ(lines[4], "Level Goals: DestroyToCollect 2;");
    EXPECT_NE(std::ranges::find(lines, "User interference: Bot paused"), lines.end());
    EXPECT_EQ(lines.back(), "User interference: Bot resumed");
}
