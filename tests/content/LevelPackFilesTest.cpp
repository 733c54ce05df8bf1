/*
 * Checks how CopyToCache brings the level pack cache in line with a download, using plain files in
 * temporary folders without running the game. Each test calls Download one or more times on the
 * same cache, plants stray files in between, and compares what the folder then holds.
 */
#include "content/levels/LevelPackFiles.h"

#include <gtest/gtest.h>

#include "engine/base/Files.h"

namespace {

class LevelPackFilesTest : public testing::Test {
protected:
    // Copies what was downloaded, by name and bytes, into the cache.
    LevelPackFiles::Paths Download(const std::map<std::string, std::string>& files) {
        // Lists only the files of this call, though files of earlier calls remain in the download
        // folder.
        LevelPackFiles::Paths downloaded;
        for (const auto& [name, bytes] : files) {
            Files::Write(m_downloads.PathOf(name), bytes);
            downloaded[name] = m_downloads.PathOf(name);
        }
        return LevelPackFiles::CopyToCache(downloaded, Cache());
    }
    std::string Cache() const { return m_cache.PathOf("LevelPacks"); }
    // A set makes the comparison independent of the order in which the folder is listed.
    std::set<std::string> Cached() const {
        const std::vector<std::string> names = Files::List(Cache());
        return {names.begin(), names.end()};
    }

    TemporaryFolder m_downloads, m_cache;
};

} // namespace

TEST_F(LevelPackFilesTest, TheCacheHoldsExactlyTheLastDownload) {
    const LevelPackFiles::Paths cached = Download({{"A.zip", "one"}, {"levels_manifest.json", "{}"}});
    EXPECT_EQ(cached.at("A.zip"), Files::Join(Cache(), "A.zip"));
    EXPECT_EQ(Files::Read(cached.at("A.zip")), "one");

    Files::Write(Files::Join(Cache(), "Z_temp.zip"), "left by a copy that broke off");
    Files::Write(Files::Join(Cache(), "Old.zip"), "of an older download");
    // B.zip is not cached yet, so the copy is made: both planted files go and A.zip is
    // overwritten.
    Download({{"A.zip", "two"}, {"B.zip", "new"}, {"levels_manifest.json", "{}"}});
    EXPECT_EQ(Cached(), (std::set<std::string>{"A.zip", "B.zip", "levels_manifest.json"}));
    EXPECT_EQ(Files::Read(Files::Join(Cache(), "A.zip")), "two");
}

TEST_F(LevelPackFilesTest, ACacheThatHasEveryFileAlreadyIsLeftAlone) {
    Download({{"A.zip", "one"}, {"B.zip", "two"}});
    Files::Write(Files::Join(Cache(), "Old.zip"), "of an older download");
    // A.zip is already there, so nothing is copied or cleared, yet the returned path still points
    // into the cache.
    const LevelPackFiles::Paths cached = Download({{"A.zip", "one"}});
    EXPECT_EQ(cached.at("A.zip"), Files::Join(Cache(), "A.zip"));
    EXPECT_EQ(Cached(), (std::set<std::string>{"A.zip", "B.zip", "Old.zip"}));
}
