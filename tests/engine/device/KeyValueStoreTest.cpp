/*
 * Checks that saved settings survive a normal quit and that a kill, of the engine or of a real
 * process, leaves the last whole file. Each test has its own persistent folder, and each new
 * Engine in it loads what the one before left on disk.
 */
#include "engine/device/KeyValueStore.h"

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/scene/Engine.h"

namespace {

// Saves a changed value without pause, so that a kill at a random moment is likely to fall within
// a write.
[[noreturn]] void SaveForEver() {
    for (int count = 0;; ++count) {
        KeyValueStore::SetInt("count", count);
        KeyValueStore::Save();
    }
}

class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override { Folders::SetPersistent(m_folder.Path()); }
    // The folder setting is global, so it is cleared before the temporary folder goes away with
    // the fixture.
    void TearDown() override { Folders::SetPersistent(""); }

    TemporaryFolder m_folder;
};

} // namespace

TEST_F(KeyValueStoreTest, QuittingSavesPrivatelyAndAKillDoesNot) {
    {
        const Engine engine;
        KeyValueStore::SetInt("count", 3);
        KeyValueStore::SetFloat("volume", 1);
        KeyValueStore::SetString("token", "secret");
    }
    {
        Engine engine;
        KeyValueStore::DeleteAll();
        // The deletion happened in memory only, and Kill skips the save that quitting would make,
        // so the older values must come back below.
        engine.Kill();
    }
    const Engine engine;
    EXPECT_EQ(KeyValueStore::GetInt("count"), 3);
    EXPECT_EQ(KeyValueStore::GetFloat("volume"), 1);
    EXPECT_EQ(KeyValueStore::GetString("token"), "secret");
    // A value of another kind counts as absent, so the fallback is returned.
    EXPECT_EQ(KeyValueStore::GetInt("token", -1), -1);

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(KeyValueStore::FilePath()).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(KeyValueStoreTest, AProcessKilledWhileSavingLeavesAWholeFile) {
    // The large value makes each save take longer, which widens the time in which a kill can
    // interrupt it.
    const std::string ballast(500'000, 'x');
    {
        const Engine engine;
        KeyValueStore::SetString("ballast", ballast);
    }
    for (int round = 1; round <= 8; ++round) {
        const Engine engine;
        // This reads what the child killed in the round before left behind; a file cut short would
        // lose the ballast.
        ASSERT_EQ(KeyValueStore::GetString("ballast").size(), ballast.size());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child does not return from here, so it never runs the rest of the test or the
        // parent's clean-up.
        if (child == 0) SaveForEver();
        // The wait grows from 3 to 24 milliseconds, so the kills fall at different points of
        // saving.
        usleep(round * 3000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}
