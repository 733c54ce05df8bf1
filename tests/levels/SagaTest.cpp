#include "engine/base/Format.h"
#include "level/characters/firefly/FireflyComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/ParachuteComponent.h"
#include "support/LevelTest.h"

#include <algorithm>

namespace {

constexpr const char* SagaFolder = "assets/levels/saga";

struct SagaLevel {
    int number;
    std::string path;

    friend void PrintTo(const SagaLevel& level, std::ostream* out) { *out << Files::StemOf(level.path); }
};

std::vector<SagaLevel> SagaLevels() {
    std::vector<std::string> paths = Files::ListRecursively(SagaFolder);
    std::ranges::sort(paths);
    std::vector<SagaLevel> levels;
    for (const std::string& path : paths) {
        if (path.ends_with(".level")) levels.push_back({std::stoi(Files::StemOf(path)), Files::Join(SagaFolder, path)});
    }
    return levels;
}

// A level names the seed with which autoplay wins it in a line "# seed N", unless that is 1.
std::uint64_t RecordedSeed(const SagaLevel& level) {
    constexpr std::string_view Mark = "# seed ";
    const std::string source = Files::Read(level.path);
    const size_t at = source.find(Mark);
    return at == std::string::npos ? 1 : std::stoull(source.substr(at + Mark.size()));
}

// Each level is played as by a player who has just reached it.
class SagaTest : public LevelTest, public testing::WithParamInterface<SagaLevel> {
protected:
    SagaTest() : LevelTest(RecordedSeed(GetParam())) {}

    void SetUp() override {
        Run("server config GameParameterData.brewerConfig.enabled false");
        Run(Format("map-at {0}", GetParam().number));
        Run("open-level " + GetParam().path);
    }

    void ExpectNothingHasFallen(const Checkpoint& checkpoint) {
        constexpr float Sag = 0.3f;
        for (const Ref<LevelObject>& object : checkpoint.LevelObjects()) {
            const bool wasPlaced = object && !object->Data().templateGuid.empty() && !object->Data().HasParent();
            const bool isHeld = wasPlaced && object->HasLevelComponent<PhysicsComponent>() &&
                                !object->HasLevelComponent<ParachuteComponent>() &&
                                !object->HasLevelComponent<FireflyComponent>();
            if (isHeld) {
                EXPECT_GT(PlaceOf(object).y, object->Data().position.y - Sag)
                    << object->Name() << " at x = " << object->Data().position.x << " of checkpoint "
                    << checkpoint.Index();
            }
        }
    }
};

TEST_P(SagaTest, StandsStill) {
    while (true) {
        const Ref<Checkpoint> checkpoint = Game().CurrentCheckpoint();
        RunSeconds(10);
        Picture(Format("saga-{0:D2}-{1}", GetParam().number, checkpoint->Index()));
        ExpectNothingHasFallen(*checkpoint);
        ASSERT_FALSE(checkpoint->InitialGoals().empty());
        for (const auto& [goal, count] : checkpoint->InitialGoals()) {
            EXPECT_GE(checkpoint->GetGoalCount(goal), count) << "in checkpoint " << checkpoint->Index();
        }
        if (!Game().NextCheckpoint()) break;
        Game().RollToNextCheckpoint();
        ASSERT_TRUE(RunUntil(
            [&] { return Game().CurrentCheckpoint() != checkpoint && Game().GameState() == GameState::PlayerTurn; },
            60));
    }
}

TEST_P(SagaTest, AutoplayWins) {
    EXPECT_EQ(Run("autoplay"), "won");
}

INSTANTIATE_TEST_SUITE_P(, SagaTest, testing::ValuesIn(SagaLevels()),
                         [](const auto& info) { return Format("Level{0:D2}", info.param.number); });

} // namespace
