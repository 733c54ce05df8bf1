#include <gtest/gtest.h>

#include "core/util/runtime/TimeManager.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/model/CoreLevel.h"
#include "level/presentation/scenery/biomes/BiomeController.h"
#include "programs/slingcart-fuzz/FuzzTargets.h"
#include "support/ScopedVariable.h"

namespace {

// What the level scene holds of the level built there, if there is one.
std::vector<Ref<Transform>> LevelStanding() {
    const Ref<CoreLevel> level = Scenes::FindComponent<CoreLevel>();
    return level && level->LevelRoot() ? level->LevelRoot()->GetTransform()->Children() : std::vector<Ref<Transform>>();
}

// Inputs that once brought the game down lie in findings/<target>/. Most only do so under the sanitizers. A folder
// there holds inputs that did harm only one after another, and they are fed to one game in the order of their names.
TEST(FuzzFindingsTest, NoneOfThemDoesHarmAnyMore) {
    const ScopedVariable offScreen("SDL_VIDEODRIVER", "offscreen");
    std::vector<std::string> harm;
    const LogListener listener([&harm](const LogMessage& message) {
        if (message.text.find("used after it was destroyed") != std::string::npos) harm.push_back(message.text);
    });
    const std::string folder = "tests/survival/findings";
    for (const std::string& target : Files::ListFolders(folder)) {
        const std::string findings = Files::Join(folder, target);
        std::vector<std::vector<std::string>> runs;
        for (const std::string& finding : Files::List(findings)) {
            runs.push_back({Files::Join(findings, finding)});
        }
        for (const std::string& sequence : Files::ListFolders(findings)) {
            runs.emplace_back();
            for (const std::string& finding : Files::List(Files::Join(findings, sequence))) {
                runs.back().push_back(Files::Join(Files::Join(findings, sequence), finding));
            }
        }
        for (const std::vector<std::string>& run : runs) {
            harm.clear();
            EXPECT_NO_THROW({
                FuzzTargets game(target);
                for (const std::string& finding : run) {
                    const std::vector<Ref<Transform>> before = LevelStanding();
                    game.Feed(Files::Read(finding));
                    // The next level is built in the scene of the one before, which must be gone by then, as it goes
                    // with the scene in the game: a level that stood on met the next one in its physics.
                    EXPECT_EQ(std::ranges::count_if(before, &Ref<Transform>::IsAlive), 0) << finding;
                }
            }) << run.front();
            EXPECT_EQ(harm, std::vector<std::string>()) << run.front();
        }
    }
}

// The level target builds each level in the scene of the one before. A level that cannot be built ends the play of the
// one that stood there, as leaving the scene does in the game, so that the camera does not go on panning over the
// stages of a level that is gone.
TEST(FuzzFindingsTest, ALevelThatCannotBeBuiltEndsThePlayOfTheOneBefore) {
    const ScopedVariable offScreen("SDL_VIDEODRIVER", "offscreen");
    FuzzTargets game("level");
    const std::vector<std::string> levels = game.Seeds();
    const auto staged = std::ranges::find_if(
        levels, [](const std::string& level) { return Json::Parse(level)["checkpoints"].Size() >= 3; });
    ASSERT_NE(staged, levels.end());
    std::vector<std::string> errors;
    const LogListener listener([&errors](const LogMessage& message) {
        if (message.level == LogLevel::Error) errors.push_back(message.text);
    });
    for (const std::string& input : {*staged, *staged, staged->substr(0, staged->size() / 2), levels.front()}) {
        game.Feed(input);
    }
    for (const std::string& error : errors) {
        EXPECT_EQ(error.find("used after it was destroyed"), std::string::npos) << error;
    }
}

// Each level is built in the scene of the one before, so the scenery of the one before must go with it, as it goes
// with the scene in the game. Left standing, it piled up level after level, and every frame moved all of it.
TEST(FuzzFindingsTest, ALevelBuiltInPlaceOfAnotherLeavesNoneOfItsSceneryBehind) {
    const ScopedVariable offScreen("SDL_VIDEODRIVER", "offscreen");
    FuzzTargets game("level");
    const std::string level = game.Seeds().front();
    // The scenery stands a few frames after the level, so not after every build.
    int first = 0;
    int most = 0;
    for (int built = 0; built < 10; ++built) {
        game.Feed(level);
        const int scenery = Scenes::FindComponent<BiomeController>()->GetTransform()->ChildCount();
        if (first == 0) first = scenery;
        most = std::max(most, scenery);
    }
    ASSERT_GT(first, 0);
    EXPECT_EQ(most, first);
}

// The game makes a new manager of a level's play with each level scene; the level target builds each level where the
// one before was played. A level given up, or fast-forwarded, must leave the next one to be played from its start: left
// given up, no later level's play went on at all.
TEST(FuzzFindingsTest, ALevelGivenUpOrFastForwardedLeavesTheNextOneToBePlayed) {
    const ScopedVariable offScreen("SDL_VIDEODRIVER", "offscreen");
    FuzzTargets game("level");
    const std::string level = game.Seeds().front();
    // The first opens the level scene; the second is built where the first was played, as all after it are.
    game.Feed(level);
    game.Feed(level);
    const Ref<GameManager> manager = Scenes::FindComponent<GameManager>();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->CanPause());

    manager->AcceptFailure();
    Lumo::TimeManager::SetTimeScale(4);
    game.Feed(level);
    ASSERT_EQ(Scenes::FindComponent<GameManager>(), manager);
    EXPECT_TRUE(manager->CanPause());
    EXPECT_TRUE(manager->IsInputEnabled());
    EXPECT_EQ(Lumo::TimeManager::GetTimeScale(Lumo::TimeManager::TimeScaleType::Gameplay), 1);
}

} // namespace
