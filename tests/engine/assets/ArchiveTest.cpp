/*
 * Packs small zip and gzip data, then reads it back whole, cut short, altered or over a size
 * limit. A damaged zip throws AssetError, while a name that is not in it gives an empty result;
 * Gzip reports damage by an empty result too. Zips are tested both from memory and from a file
 * that stays open.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/Gzip.h"
#include "engine/assets/ZipArchive.h"
#include "engine/base/Files.h"

#include <gtest/gtest.h>

TEST(ArchiveTest, ZipKeepsItsEntriesInOrder) {
    const ZipArchive archive(ZipArchive::Pack({{"levels/2", std::string(5000, 'x')}, {"empty", ""}}));
    EXPECT_EQ(archive.Names(), (std::vector<std::string>{"levels/2", "empty"}));
    EXPECT_EQ(archive.Read("levels/2"), std::string(5000, 'x'));
    EXPECT_EQ(archive.Read("empty"), "");
    EXPECT_FALSE(archive.Read("absent"));
}

TEST(ArchiveTest, RefusesTruncatedOversizedAndEscapingZips) {
    const std::string bytes = ZipArchive::Pack({{"a", std::string(600, 'x')}, {"b", std::string(600, 'y')}});
    // A zip's directory is found from its end, so losing the last 10 bytes leaves nothing to start
    // from.
    EXPECT_THROW(ZipArchive(bytes.substr(0, bytes.size() - 10)), AssetError);
    EXPECT_THROW(ZipArchive(""), AssetError);
    // Neither entry passes the limit alone; together they hold 1200 bytes.
    EXPECT_THROW(ZipArchive(bytes, 1000), AssetError);
    // Pack accepts a name that climbs out of the folder, so it is the reader that has to refuse
    // it.
    EXPECT_THROW(ZipArchive(ZipArchive::Pack({{"../x", "text"}})), AssetError);
}

TEST(ArchiveTest, NoticesAChangedByteInAZipEntry) {
    std::string bytes = ZipArchive::Pack({{"sound", "OggS stored as it is"}});
    // The entry is kept uncompressed, which is why its text can be found in the packed bytes. The
    // length stays the same, so the entry's checksum has to give the change away.
    bytes[bytes.find("stored")] = 'S';
    EXPECT_THROW(ZipArchive(bytes).Read("sound"), AssetError);
}

// A bundle is read from its file as its pictures are wanted, while a download may put a newer copy in its place.
TEST(ArchiveTest, ReadsAZipFromItsFileAsItWasOpened) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("bundle.zip");
    Files::Write(path, ZipArchive::Pack({{"levels/2", std::string(5000, 'x')}, {"empty", ""}}));
    const std::unique_ptr<ZipArchive> archive = ZipArchive::OpenFile(path);
    EXPECT_EQ(archive->Names(), (std::vector<std::string>{"levels/2", "empty"}));

    // The new archive takes over the path, but the open one goes on reading the file it was opened
    // from, even once the path is deleted.
    Files::WriteAtomically(path, ZipArchive::Pack({{"levels/2", "newer"}}));
    EXPECT_EQ(archive->Read("levels/2"), std::string(5000, 'x'));
    Files::Delete(path);
    EXPECT_EQ(archive->Read("empty"), "");
    EXPECT_FALSE(archive->Read("absent"));
}

TEST(ArchiveTest, RefusesMissingTruncatedOversizedAndDamagedZipFiles) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("bundle.zip");
    EXPECT_THROW(ZipArchive::OpenFile(path), AssetError);
    const std::string bytes = ZipArchive::Pack({{"a", std::string(600, 'x')}, {"sound", "OggS stored as it is"}});
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 10), std::string()}) {
        Files::Write(path, damaged);
        EXPECT_THROW(ZipArchive::OpenFile(path), AssetError);
    }
    Files::Write(path, bytes);
    EXPECT_THROW(ZipArchive::OpenFile(path, 500), AssetError);
    std::string changed = bytes;
    changed[changed.find("stored")] = 'S';
    Files::Write(path, changed);
    EXPECT_THROW(ZipArchive::OpenFile(path)->Read("sound"), AssetError);
}

TEST(ArchiveTest, GzipRoundTripsAndRefusesDamage) {
    const std::string plain(200'000, 'x');
    const std::string packed = Gzip::Compress(plain);
    EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
    EXPECT_EQ(Gzip::Decompress(packed), plain);
    // The last bytes of gzip data hold a checksum and the length. With one byte gone the text
    // itself is still complete, yet it must be refused.
    EXPECT_FALSE(Gzip::Decompress(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gzip::Decompress(packed, plain.size() - 1));
}
