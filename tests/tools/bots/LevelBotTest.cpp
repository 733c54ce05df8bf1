#include "core/services/IUserPrefs.h"
#include "engine/base/Json.h"
#include "engine/reflect/Describe.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/materials/MaterialComponent.h"
#include "support/GameTest.h"
#include "support/LevelTest.h"
#include "tools/bots/LevelBot.h"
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

// Every flight that the sniper tries ends at one place, short of the ground.
class FlightsEndingAt : public Object, public IBotBehaviour {
    DESCRIBED(FlightsEndingAt, Object)

public:
    // The leading :: is needed, because the methods GameManager() and LevelBotDataManager() hide
    // the types of the same names inside this class.
    FlightsEndingAt(Ref<::GameManager> game, Ref<::LevelBotDataManager> data, Vector2 end)
        : m_game(std::move(game)), m_data(std::move(data)), m_end(end) {}
    Ref<::GameManager> GameManager() const override { return m_game; }
    const LayerMask& DefaultMask() const override { return m_default; }
    const LayerMask& GroundMask() const override { return m_ground; }
    // The same object as the ground mask, so CalculateTrajectory answers alike for both.
    const LayerMask& NoCollisionMask() const override { return m_ground; }
    Ref<::LevelBotDataManager> LevelBotDataManager() const override { return m_data; }
    // Ignores the bird and the aim. The mask is told by its address and not its layers: the one
    // held in m_ground gives a path made with 20, and any other, even an equal copy, one made with
    // 10.
    FlightPath CalculateTrajectory(const Bird&, Vector2, const LayerMask& mask, Vector2& lastHitPosition) override {
        lastHitPosition = m_end;
        return FlightPath(&mask == &m_ground ? 20 : 10);
    }

private:
    Ref<::GameManager> m_game;
    Ref<::LevelBotDataManager> m_data;
    Vector2 m_end;
    LayerMask m_default = LayerMask::All();
    LayerMask m_ground{"Ground"};
};

class SniperSearchTest : public LevelTest {};

} // namespace

DESCRIBE(FlightsEndingAt) {}

TEST_F(LevelBotTest, TheSettingsAreKeptInTheSaveDataAndTheSpeedGoesRoundFromOneToFive) {
    Run("to-map");
    EXPECT_FALSE(Data().BotInUse());
    EXPECT_TRUE(Service<IUserPrefs>()->GetString("LevelBotData").empty());

    Data().SetMoveCount(9);
    // SetTimeScale takes no value but moves on by one step, so five calls from the starting speed
    // of 1 pass through 5 and come back to 1.
    for (float expected : {2.f, 3.f, 4.f, 5.f, 1.f}) {
        Data().SetTimeScale();
        EXPECT_EQ(Data().TimeScale(), expected);
    }
    const Json saved = Json::Parse(Service<IUserPrefs>()->GetString("LevelBotData"));
    EXPECT_EQ(saved["MoveCount"].IntOr(0), 9);
    // Reading the saved text back must give 9 again and not the default, which is 15 as the end of
    // this test shows.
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
    // Takes the data by value, so the caller's copy stays as it was and each step below changes
    // only one source of the step before.
    const auto with = [&](LevelBotConfigData data) {
        config.SetData(std::move(data));
        return Bot().CreateLevelList();
    };
    LevelBotConfigData data;
    data.LevelNames = LevelBotConfigData::LevelNamesData{true, {"NURSERY", "nowhere", "skittles.json"}};
    data.LevelNumbers = LevelBotConfigData::LevelNumbersData{true, {3, 1}};
    data.LevelRange = LevelBotConfigData::LevelRangeData{true, 5, 7};
    // The names win although all three sources are enabled. The unknown name is left out without
    // spoiling the other two, and the missing 6 tells this list from that of the range, which
    // would be 5, 6, 7.
    EXPECT_EQ(with(data), (std::vector<int>{5, 7}));

    data.LevelNames->Levels = {"nowhere"};
    // With no known name left, the numbers are next, in the order given and not sorted.
    EXPECT_EQ(with(data), (std::vector<int>{3, 1}));
    data.LevelNumbers->Enabled = false;
    EXPECT_EQ(with(data), (std::vector<int>{5, 6, 7}));
    // A range whose first level comes after its last yields nothing, and as no source is left
    // after it, the list is empty.
    data.LevelRange = LevelBotConfigData::LevelRangeData{true, 5, 3};
    EXPECT_TRUE(with(data).empty());
}

// Settings that do not read, and a configuration that leaves out a source, mean the defaults and no such source.
TEST_F(LevelBotTest, UnreadableSettingsAndMissingSourcesMeanTheDefaults) {
    Run("to-map");
    Data().SetMoveCount(9);
    // The text breaks off after a whole MoveCount of 9. Getting 15 below shows that nothing is
    // taken from the readable part, and that the 9 set before does not stay either.
    Service<IUserPrefs>()->SetString("LevelBotData", "{\"MoveCount\": 9, \"BotType\": ");
    EXPECT_NO_THROW(Data().LoadClientConfig());
    EXPECT_EQ(Data().Moves(), 15);

    LevelBotConfig& config = *Data().SkerryConfig();
    // The last case has names that are enabled but yield no level, so the numbers must still get
    // their turn.
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"{}", {}},
        {R"({"LevelRange": {"Enabled": true, "First": 4, "Last": 6}})", {4, 5, 6}},
        {R"({"LevelNames": {"Enabled": true, "Levels": ["nowhere"]}, "LevelNumbers": {"Enabled": true, "Levels": [3]}})",
         {3}},
    };
    for (const auto& [section, levels] : cases) {
        config.SetConfigData(Json::Parse(section));
        EXPECT_EQ(Bot().CreateLevelList(), levels) << section;
    }
}

// A list that was built anew and shorter while the bot stood further along it ends there, and starts again from the
// top.
TEST_F(LevelBotTest, AnIndexPastTheEndOfARebuiltListEndsIt) {
    // Two entries have the indices 0 and 1, so 3 lies beyond even the place just past the end, and
    // a check that only compared the index with the size for equality would miss it.
    Run("to-map\nset LevelBotManager.m_levelList [5,7]\nset LevelBotManager.m_listIndex 3");
    ASSERT_EQ(Bot().LevelList(), (std::vector<int>{5, 7}));
    EXPECT_FALSE(Bot().LoadNextLevelFromList());
    // Succeeds only because the failed call before it moved the index back into the list.
    EXPECT_TRUE(Bot().LoadNextLevelFromList());
    EXPECT_EQ(Bot().CurrentLevel(), 7);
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
    // Ten seconds are well over the four that the first shot waited, so a bot that was still
    // playing would have used up a move by now.
    EXPECT_EQ(Service<GameManager>()->MovesLeft(), moves);
    Run("tap LevelBotPopup/Banner/StartStop\nexpect-text LevelBotPopup/Banner/State playing");
    const std::vector<std::string>& lines = Service<LevelBotReporter>()->Lines();
    // Must stop the test when it fails, as the lines are read by index right below.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Bot type: Random");
    EXPECT_EQ(lines[4], "Level Goals: DestroyToCollect 2;");
    EXPECT_NE(std::ranges::find(lines, "User interference: Bot paused"), lines.end());
    EXPECT_EQ(lines.back(), "User interference: Bot resumed");
}

// The sniper gives up, with no path, when it has no corrections to try, and when one look at where a flight ends takes
// it past its limit of corrections: here a flight that ends between two steel cubes costs two at once.
TEST_F(SniperSearchTest, ASearchThatRunsOutOfCorrectionsAnswersNoPath) {
    Open("steel-pair");
    std::vector<Vector2> steel;
    for (const Ref<MaterialComponent>& material : All<MaterialComponent>()) {
        if (material->GetIndestructible()) steel.push_back(material->GetTransform()->Position2D());
    }
    ASSERT_EQ(steel.size(), 2u);
    const Vector2 between = (steel[0] + steel[1]) * 0.5f;
    // Far above both cubes, so that a flight ending here meets neither.
    const Vector2 nowhere = between + Vector2(0, 30);
    using Aims = std::optional<std::vector<LevelBotConfigData::AimConfig>>;
    const Aims once = std::vector<LevelBotConfigData::AimConfig>{{1, {0, 0}}};
    // No list at all and a list without entries are different values, and both must end in no
    // path. The last two cases share one list of corrections and differ only in where the flight
    // ends.
    const std::vector<std::tuple<const char*, Aims, Vector2, bool>> cases = {
        {"no corrections", std::nullopt, nowhere, false},
        {"an empty list", Aims(std::in_place), nowhere, false},
        {"two at once", once, between, false},
        {"a flight that ends on nothing hard", once, nowhere, true},
    };
    for (const auto& [name, aims, end, found] : cases) {
        LevelBotConfigData data;
        data.SniperBotAimConfig = aims;
        Service<LevelBotDataManager>()->SkerryConfig()->SetData(data);
        // Declared before the sniper, which is given its address, so that it is destroyed after
        // it.
        FlightsEndingAt flights(Service<GameManager>(), Service<LevelBotDataManager>(), end);
        SniperBot sniper(&flights, Service<ChainManager>(), Service<Sling>());
        // The outer optional tells whether the search has answered, the inner one whether it found
        // a path. An answer of no path still fills the outer one, so it cannot be mistaken for a
        // search that never ended.
        std::optional<std::optional<FlightPath>> answer;
        sniper.GetFlightPath(Service<Sling>()->CurrentBird(), [&](std::optional<FlightPath> path) { answer = path; });
        // The answer comes through the callback and may take some frames. It must come before this
        // turn of the loop ends, since the callback writes to a local variable.
        RunSeconds(2);
        ASSERT_TRUE(answer) << name;
        EXPECT_EQ(answer->has_value(), found) << name;
    }
}
