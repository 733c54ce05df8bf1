#pragma once

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/inject/Container.h"
#include "programs/slingcart-drive/Driver.h"
#include "support/ScopedVariable.h"

// Runs the real game against the real server, through the driver, for tests that also reach into its services. An
// engine error fails the test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(std::uint64_t seed = 1);
    // On a screen of that many pixels.
    GameTest(std::uint64_t seed, Vector2Int screenSize);

    // Lines of a driver's script, without quotes. Gives what was last printed.
    std::string Run(const std::string& script);
    // Saves a screenshot, if the environment's SLINGCART_PICTURES names a folder for them.
    void Picture(const std::string& name);

    template <class T>
    static Ref<T> Service() {
        return Container::Current().Resolve<T>();
    }
    // Books a win of the current level, without playing it.
    void BookWin(int movesLeft = 0, int difficulty = 0);
    // Sends the queued operations, and waits for the outcome.
    bool Sync();
    int ServerCount(const std::string& type, const std::string& id);
    // Milliseconds, by the server's clock as the game keeps it.
    static std::int64_t ServerNow();

    ScopedVariable m_offScreen{"SDL_VIDEODRIVER", "offscreen"};
    TemporaryFolder m_saves;
    Driver m_driver;
};
