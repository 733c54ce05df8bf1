/*
 * Runs the file helpers against real temporary folders and checks both the bytes that come back
 * and what is left on disk. Writes are judged by reading the file again and by listing the folder,
 * so a stray temporary file would show. Failures are told apart by their form: an exception, an
 * empty result or false.
 */
#include "engine/base/Files.h"

#include <gtest/gtest.h>

using Names = std::vector<std::string>;

TEST(FilesTest, ReplaceMakesFoldersAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    // The length is given because a plain literal would end at the NUL, and the test needs that
    // byte to survive.
    const std::string bytes("a\0b", 3);
    Files::Replace(folder.PathOf("saves/player.dat"), "a longer old text");
    // The new text is shorter than the old one, so a write that failed to drop the old tail would
    // show in the read.
    Files::Replace(folder.PathOf("saves/player.dat"), bytes);
    EXPECT_EQ(Files::Read(folder.PathOf("saves/player.dat")), bytes);
    EXPECT_THROW(Files::Replace(folder.PathOf("saves"), "over a folder"), FileError);
    EXPECT_EQ(Files::ListRecursively(folder.Path()), Names{"saves/player.dat"});
    EXPECT_EQ(Files::ListFolders(folder.Path()), Names{"saves"});
}

TEST(FilesTest, MissingFilesAreReported) {
    const TemporaryFolder folder;
    EXPECT_THROW(Files::Read(folder.PathOf("absent")), FileError);
    // A folder cannot be read as a file, so TryRead gives nothing here, where Read throws.
    EXPECT_FALSE(Files::TryRead(folder.Path()));
    EXPECT_FALSE(Files::Delete(folder.PathOf("absent")));
    EXPECT_TRUE(Files::List(folder.PathOf("absent")).empty());
}

// A mapped file gives its bytes, and keeps them when another file takes its name, as a new build of it does.
TEST(FilesTest, AMappedFileKeepsItsBytesWhenTheFileIsReplaced) {
    const TemporaryFolder folder;
    Files::WriteAtomically(folder.PathOf("font"), "first");
    const std::shared_ptr<const std::string_view> mapped = Files::Map(folder.PathOf("font"));
    ASSERT_TRUE(mapped);
    Files::WriteAtomically(folder.PathOf("font"), "second and longer");
    // The view taken before the replacement must still show the old five bytes, while a new
    // mapping sees the new ones.
    EXPECT_EQ(*mapped, "first");
    EXPECT_EQ(*Files::Map(folder.PathOf("font")), "second and longer");
    EXPECT_FALSE(Files::Map(folder.PathOf("absent")));
    EXPECT_FALSE(Files::Map(folder.Path()));
}

TEST(FilesTest, PathsThatLeaveTheirFolderAreUnsafe) {
    for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b", "a\\b"}) {
        EXPECT_FALSE(Files::IsSafeRelativePath(path)) << path;
    }
    // Two dots inside a name are no step upwards; only a whole part of the path that is ".." is
    // refused.
    EXPECT_TRUE(Files::IsSafeRelativePath("levels/a..b.json"));
}

// A file is read into room of the size that it gives, and a file that gives none, as those of /proc, still whole.
TEST(FilesTest, ReadGivesEveryByteWhateverTheSize) {
    const TemporaryFolder folder;
    // The sizes stand on both sides of 65536, so a slip of one byte at such a block edge would
    // show.
    for (const size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{300001}}) {
        std::string bytes(size, '\0');
        // The pattern repeats every 251 bytes, which does not divide 65536, so blocks that were
        // swapped or repeated would not match.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7 % 251);
        Files::Write(folder.PathOf("file"), bytes);
        EXPECT_EQ(Files::Read(folder.PathOf("file")), bytes) << size;
    }
    // The kernel reports a size of zero for this file, so the reader has to go on until the end
    // instead of trusting the size.
    const std::string status = Files::Read("/proc/self/status");
    EXPECT_TRUE(status.starts_with("Name:")) << status.substr(0, 40);
    EXPECT_TRUE(status.ends_with('\n'));
}
