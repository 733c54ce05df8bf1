#include "config/build/BuildConfig.h"
#include "config/cheats/CheatConditional.h"
#include "config/cheats/ICheatManager.h"
#include "support/GameTest.h"
#include "tools/bots/LevelBotManager.h"
#include "tools/cheats/CheatManagerRelease.h"

#include "engine/base/Files.h"
#include "engine/device/Folders.h"

namespace {

// The game that players start leaves the testers' tools out before its first scene, as its main does.
struct WithoutTestersTools {
    WithoutTestersTools() { CheatConditional::LeaveCheatsOut(); }
    ~WithoutTestersTools() { CheatConditional::LeaveCheatsOut(false); }
};

class PlayersBuildTest : public WithoutTestersTools, public GameTest {};

// Every cheat flag answers as it does for a player, no testers' control or bot banner shows, on the map or in a level,
// and nothing is logged to a file.
TEST_F(PlayersBuildTest, NoTestersToolIsThere) {
    Run("to-map\nseconds 2");
    EXPECT_FALSE(BuildConfig::Cheats());
    const Ref<ICheatManager> cheats = Service<ICheatManager>();
    ASSERT_TRUE(cheats.As<CheatManagerRelease>());
    EXPECT_TRUE(cheats->HideDebugUI());
    EXPECT_FALSE(cheats->HideUI());
    EXPECT_FALSE(cheats->HidePopups());
    EXPECT_FALSE(cheats->TapToContinue());
    EXPECT_EQ(cheats->TargetCameraSize(), -1);
    EXPECT_TRUE(Service<ILevelBotManager>().As<DummyLevelBotManager>());
    Run("expect-gone DebugCanvas/Tools/Cheats\nexpect-gone DebugCanvas/Tools/Console\nexpect-gone LevelBotPopup");

    Run("play\nseconds 2\nexpect-gone LevelBotPopup\nexpect-gone DebugCanvas/Tools/LevelInfo\nexpect-gone Cheats");
    for (const std::string& name : Files::List(Folders::Persistent())) {
        EXPECT_NE(Files::ExtensionOf(name), ".log") << name;
    }
}

} // namespace
