/*
 * Checks how levels are listed, numbered and loaded during development. One test hands the manager
 * its paths and calls Initialize before asking for names and numbers; another points a static
 * folder setting at level sources, from which the list and the JSON are made. The last shows what
 * the development cache and pack loader answer and where they throw.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "support/GameTest.h"
#include "tools/dev/EditorAddressableCache.h"
#include "tools/dev/LevelContentManagerEditor.h"
#include "tools/dev/LevelPackEditorLoader.h"

namespace {

class LevelContentManagerEditorTest : public GameTest {};

TEST_F(LevelContentManagerEditorTest, TheLevelsAreNumberedByTheirPlacesAndWalkedRound) {
    Run("to-map");
    const std::shared_ptr<LevelContentManagerEditor> levels = Container::Current().Create<LevelContentManagerEditor>();
    levels->levels = {"assets/levels/a/L1", "assets/levels/a/L2", "assets/levels/b/L3", "assets/levels/b/L4",
                      "assets/levels/c/L2"};
    levels->Initialize();
    EXPECT_EQ(levels->Levels(), (std::vector<std::string>{"L1", "L2", "L3", "L4", "L2"}));
    // Numbers count from 1 by place in the list, which leaves 0 for a name that is not in it.
    EXPECT_EQ(levels->GetLevelNumber("L1"), 1);
    EXPECT_EQ(levels->GetLevelNumber("L3"), 3);
    // The second L2 keeps the first one's number, and 5 goes to no name.
    EXPECT_EQ(levels->GetLevelNumber("L2"), 2);
    EXPECT_EQ(levels->GetLevelNumber("X"), 0);
    // The walk is a ring: before the first level comes the fifth, whose name is L2 too. An unknown
    // name comes back unchanged.
    EXPECT_EQ(levels->GetPreviousLevel("L1"), "L2");
    EXPECT_EQ(levels->GetNextLevel("L4"), "L2");
    EXPECT_EQ(levels->GetNextLevel("L1"), "L2");
    EXPECT_EQ(levels->GetPreviousLevel("X"), "X");
    EXPECT_EQ(levels->GetNameByIndex(5), "");
    EXPECT_EQ(levels->GetPath("L3"), "assets/levels/b/L3");
    // The saga's metadata names no such level.
    EXPECT_EQ(levels->GetLevelDifficulty(3), LevelDifficulty::Easy);
    EXPECT_EQ(levels->GetLevelDifficultyTag(3), LevelDifficultyTag::Normal);
    // Synchronous loading answers an unknown name and a listed path with nothing to load alike,
    // with an empty string; the asynchronous call throws instead.
    EXPECT_EQ(levels->LoadLevelJsonSyncByName("X"), "");
    EXPECT_EQ(levels->LoadLevelJsonSyncByName("L3"), "");
    EXPECT_THROW(static_cast<void>(levels->LoadLevelJsonAsyncByName("L3")), std::logic_error);
}

// A folder of two packs, the second with a level that does not compile.
TEST_F(LevelContentManagerEditorTest, AFolderOfLevelSourcesMakesTheSagaInTheOrderOfItsPaths) {
    Run("to-map");
    const TemporaryFolder folder;
    const std::string road = R"(moves 5
checkpoint
ground 10,0 28,0
tower 18
    pig
    slab.wood
)";
    // Written before the first level, so that the expected order does not simply repeat the order
    // of writing.
    Files::Write(folder.PathOf("b/002-second.level"), "moves 3\ncheckpoint\ntower 18\n    nothing_at_all\n");
    Files::Write(folder.PathOf("a/001-first.level"), road);
    Files::Write(folder.PathOf("a/notes.txt"), "not a level");
    // The setting is static and would outlast the test, so it is cleared as soon as the list is
    // made and set again just for the loads.
    LevelContentManagerEditor::SetDevelopmentLevelFolder(folder.Path());
    const std::shared_ptr<LevelContentManagerEditor> levels = Container::Current().Create<LevelContentManagerEditor>();
    LevelContentManagerEditor::SetDevelopmentLevelFolder("");

    EXPECT_EQ(levels->levels, (std::vector<std::string>{"a/001-first.json", "b/002-second.json"}));
    EXPECT_EQ(levels->GetNameByIndex(0), "001-first.json");
    EXPECT_TRUE(levels->LevelsLoaded().Value());
    LevelContentManagerEditor::SetDevelopmentLevelFolder(folder.Path());
    const std::string first = levels->LoadLevelJsonSyncByName("001-first.json");
    const std::string second = levels->LoadLevelJsonSyncByName("002-second.json");
    LevelContentManagerEditor::SetDevelopmentLevelFolder("");
    EXPECT_NE(first.find("\"checkpoints\""), std::string::npos) << first.substr(0, 200);
    // A source that does not compile gives an empty string and no exception.
    EXPECT_EQ(second, "");
}

TEST_F(LevelContentManagerEditorTest, TheDevelopmentCacheHasEverythingAndLoadsNothing) {
    EditorAddressableCache cache;
    // Even an empty name counts as cached, yet asking for an asset throws.
    EXPECT_TRUE(cache.IsCached(""));
    EXPECT_TRUE(cache.IsCached("Pig"));
    EXPECT_THROW(static_cast<void>(cache.LoadAsset<SceneObject>("Pig", AutoRelease::Disabled)), std::logic_error);
    const LevelPackEditorLoader loader;
    EXPECT_THROW(static_cast<void>(loader.LevelsManifest()), std::logic_error);
    EXPECT_THROW(static_cast<void>(loader.LevelpackPaths()), std::logic_error);
}

} // namespace
