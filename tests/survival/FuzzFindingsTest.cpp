#include <gtest/gtest.h>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "programs/slingcart-fuzz/FuzzTargets.h"
#include "support/ScopedVariable.h"

namespace {

// Inputs that once brought the game down lie in findings/<target>/. Most only do so under the sanitizers.
TEST(FuzzFindingsTest, NoneOfThemDoesHarmAnyMore) {
    const ScopedVariable offScreen("SDL_VIDEODRIVER", "offscreen");
    const std::string folder = "tests/survival/findings";
    for (const std::string& finding : Files::ListRecursively(folder)) {
        EXPECT_NO_THROW(FuzzTargets(Files::FolderOf(finding)).Feed(Files::Read(Files::Join(folder, finding))))
            << finding;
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

} // namespace
