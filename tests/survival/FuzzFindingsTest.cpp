#include <gtest/gtest.h>

#include "programs/slingcart-fuzz/FuzzTargets.h"

namespace {

// Inputs that once brought the game down lie in findings/<target>/. Most only do so under the sanitizers.
TEST(FuzzFindingsTest, NoneOfThemDoesHarmAnyMore) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string folder = "tests/survival/findings";
    for (const std::string& finding : Files::ListRecursively(folder)) {
        EXPECT_NO_THROW(FuzzTargets(Files::FolderOf(finding)).Feed(Files::Read(Files::Join(folder, finding))))
            << finding;
    }
}

} // namespace
