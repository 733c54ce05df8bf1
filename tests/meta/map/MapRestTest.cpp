#include "engine/render/FramePacer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "programs/common/PacedLoop.h"
#include "support/MapTest.h"

namespace {

class MapRestTest : public MapTest {
protected:
    // Paces the game as the window's program does, on the driver's clock, and counts the pictures that the pacer asks
    // for from `from` seconds on, to `to`: only a touch, a scene or a popup stirs it.
    int PicturesAtRest(double from, double to) {
        FramePacer pacer;
        Lifetime stirs;
        const double start = Time::RealNow();
        const auto now = [start] { return Time::RealNow() - start; };
        StirOnWhatComes(stirs, [&] { pacer.Stir(now()); });
        pacer.Stir(0);
        int pictures = 0;
        for (double next = 0; now() < to; m_driver.RunFrames(1)) {
            if (now() < next) continue;
            if (pacer.DrawsFrame(now()) && now() >= from) ++pictures;
            next = now() + pacer.ShortestFrame(now());
        }
        return pictures;
    }
};

// Left alone, the map dozes, a picture a second, with a popup over it and in the second chapter as well as in the
// first.
TEST_F(MapRestTest, DozesUnderAPopupAndInEachChapter) {
    struct Case {
        int level;
        std::string arrange;
    };
    const Case cases[] = {{1, ""}, {1, "back\nwait ExitGamePopup"}, {16, ""}, {16, "back\nwait ExitGamePopup"}};
    for (const Case& c : cases) {
        Begin(c.level);
        if (!c.arrange.empty()) Run(c.arrange);
        EXPECT_LE(PicturesAtRest(12, 32), 21) << "level " << c.level << ", " << c.arrange;
        Run("close-popups");
    }
}

// Under its pause menu a level dozes as the map does, for nothing moves there but the menu's hint; in play it keeps its
// full rate, and the menu's play button brings that back at once.
TEST_F(MapRestTest, APausedLevelDozesAndALevelInPlayDoesNot) {
    Run("level 24");
    EXPECT_GT(PicturesAtRest(12, 32), 1100);
    Run("back\nwait-until GameManager.gameState Paused");
    EXPECT_LE(PicturesAtRest(12, 32), 21);
    Run("tap Resume\nwait-until GameManager.gameState PlayerTurn");
    EXPECT_EQ(Screen::RestingFrameRate(), 0);
}

} // namespace
