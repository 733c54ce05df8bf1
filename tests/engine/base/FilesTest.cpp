#include "engine/base/Files.h"

#include <gtest/gtest.h>

using Names = std::vector<std::string>;

TEST(FilesTest, ReplaceMakesFoldersAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    const std::string bytes("a\0b", 3);
    Files::Replace(folder.PathOf("saves/player.dat"), "a longer old text");
    Files::Replace(folder.PathOf("saves/player.dat"), bytes);
    EXPECT_EQ(Files::Read(folder.PathOf("saves/player.dat")), bytes);
    EXPECT_THROW(Files::Replace(folder.PathOf("saves"), "over a folder"), FileError);
    EXPECT_EQ(Files::ListRecursively(folder.Path()), Names{"saves/player.dat"});
    EXPECT_EQ(Files::ListFolders(folder.Path()), Names{"saves"});
}

TEST(FilesTest, MissingFilesAreReported) {
    const TemporaryFolder folder;
    EXPECT_THROW(Files::Read(folder.PathOf("absent")), FileError);
    EXPECT_FALSE(Files::TryRead(folder.Path()));
    EXPECT_FALSE(Files::Delete(folder.PathOf("absent")));
    EXPECT_TRUE(Files::List(folder.PathOf("absent")).empty());
}

TEST(FilesTest, PathsThatLeaveTheirFolderAreUnsafe) {
    for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b", "a\\b"}) {
        EXPECT_FALSE(Files::IsSafeRelativePath(path)) << path;
    }
    EXPECT_TRUE(Files::IsSafeRelativePath("levels/a..b.json"));
}
