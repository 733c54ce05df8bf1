#include <gtest/gtest.h>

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

} // namespace
