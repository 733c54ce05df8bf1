/*
 * Checks where levels come from: the reader of packed levels, the order of packs with its
 * validation, the editable list of packs, and the seeded random sequence. Packs are zipped in
 * memory, written to a temporary folder and read back by path, while the other checks work on
 * assets created in place.
 */
#include "engine/assets/ZipArchive.h"
#include "engine/base/Files.h"
#include "level/model/content/PackagedLevelContentManager.h"
#include "level/session/SubtractiveRandom.h"
#include "level/session/casual/LevelLists.h"
#include "support/EngineTest.h"

namespace {

using LevelContentTest = EngineTest;

TEST_F(LevelContentTest, TheSagaEndsBeforeThePackThatCannotBeRead) {
    const TemporaryFolder folder;
    // The manifest lists two levels but the archive holds only one: for "a" it names "a" and
    // "no-a", and only "a" has a text.
    const auto packOf = [](const std::string& level) {
        return ZipArchive::Pack({{"manifest.json", R"({"levels": [")" + level + R"(", "no-)" + level + R"("]})"},
                                 {level, "text of " + level}});
    };
    // Two kinds of damage are tried: bytes that are no archive, and an archive whose manifest
    // breaks off.
    for (const std::string& broken : {std::string("no zip"), ZipArchive::Pack({{"manifest.json", "{"}})}) {
        PackagedLevelContentManager::PackPaths paths;
        for (const auto& [name, bytes] : {std::pair("1", packOf("a")), {"2", broken}, {"3", packOf("c")}}) {
            paths[name] = Files::Join(folder.Path(), name);
            Files::Write(paths[name], bytes);
        }
        const auto content = DataAsset::Create<PackagedLevelContentManager>();
        content->ReadPacks({"tag", {"1", "2", "3"}}, paths);

        // Pack 3 is readable, but it comes after the broken one, so its levels are left out too.
        EXPECT_EQ(content->Levels(), (std::vector<std::string>{"a", "no-a"}));
        EXPECT_EQ(content->LoadLevelJsonSyncByName("a"), "text of a");
        EXPECT_EQ(content->LoadLevelJsonSyncByName("no-a"), "");
    }
}

TEST_F(LevelContentTest, APackOrderNamesEveryFault) {
    const auto pack = DataAsset::Create<CommonCore::LevelPack>();
    pack->levelIndexOffset = 10;
    pack->levels.resize(1);
    const auto order = DataAsset::Create<LevelPackOrder>();
    order->levelPacks = {pack, nullptr};

    const ValidationResult result = order->Validate();
    EXPECT_FALSE(result.isValid);
    // Levels are counted from one on top of the offset, so the first slot is 10 + 1 = 11. Packs
    // are counted from zero.
    EXPECT_EQ(result.message, pack->Name() + ": Level 11 is not set\nFound empty LevelPack at index: 1");
}

TEST_F(LevelContentTest, APackSetIsAListOfPacks) {
    const auto set = DataAsset::Create<LevelPackData>();
    const Core::LevelPack first{{"a.json"}, "one"}, second{{"b.json"}, "two"};
    for (const Core::LevelPack& pack : {first, second, first})
        set->Add(pack);
    // The first pack was added twice; removing it takes only the earlier entry, which leaves
    // second, first.
    EXPECT_TRUE(set->Remove(first));
    EXPECT_FALSE(set->Remove(Core::LevelPack{{"c.json"}, "three"}));
    ASSERT_EQ(set->Count(), 2);
    EXPECT_EQ((*set)[0], second);
    EXPECT_TRUE(set->Contains(first));

    std::vector<Core::LevelPack> array(3);
    set->CopyTo(array, 1);
    EXPECT_EQ(array, (std::vector<Core::LevelPack>{{}, second, first}));
    // Two packs starting at slot 2 would need a slot 3, which an array of three does not have.
    EXPECT_THROW(set->CopyTo(array, 2), std::out_of_range);
    set->Clear();
    EXPECT_EQ(set->begin(), set->end());
}

TEST(SubtractiveRandomTest, TheSequenceNeverChanges) {
    SubtractiveRandom random(42);
    // These numbers pin the sequence for seed 42, so a change to the generator or to its scaling
    // shows up here.
    for (const int expected : {668, 140, 125, 522}) {
        EXPECT_EQ(random.Next(1000), expected);
    }
}

} // namespace
