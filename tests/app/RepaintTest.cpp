#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "support/GameTest.h"

#include <cstring>

namespace {

// A window that keeps its picture from one frame to the next repaints only where the picture changed; the screen off
// screen does so too once asked, which shows each picture against the same frame painted whole.
class RepaintTest : public GameTest {
protected:
    // The driver's run of the game begins anew on its way there.
    void Begin(const std::string& script) {
        Run(script);
        Graphics::RepaintOnlyChangesOffScreen(true);
    }

    // Gives the share of the screen that the frame repainted.
    double ExpectPaintedAsWhole(const std::string& where) {
        const Bitmap repainted = Graphics::CaptureScreen();
        const double share = Graphics::RepaintedShare();
        Graphics::RepaintWhole();
        const Bitmap whole = Graphics::CaptureScreen();
        EXPECT_EQ(Graphics::RepaintedShare(), 1) << where;
        int differing = 0;
        for (int y = 0; y < whole.Size().y; ++y) {
            for (int x = 0; x < whole.Size().x; ++x)
                differing += std::memcmp(repainted.Row(y) + x * 4, whole.Row(y) + x * 4, 4) != 0;
        }
        EXPECT_EQ(differing, 0) << where << ", with " << share << " of the screen repainted";
        return share;
    }
};

TEST_F(RepaintTest, ALevelRepaintsWhatMovesAsAWholePictureWouldPaintIt) {
    Begin("level 8");
    ExpectPaintedAsWhole("the first turn");
    // Only the birds, the clouds and the pigs move while the level waits for the shot.
    for (int frame = 0; frame < 3; ++frame) {
        Run("frames 1");
        const double share = ExpectPaintedAsWhole("waiting, frame " + std::to_string(frame));
        EXPECT_GT(share, 0);
        EXPECT_LT(share, 0.6);
    }
    Run("frames 30");
    ExpectPaintedAsWhole("waiting, 30 frames later");
    Run("aim 20 0.9\nlet-go");
    for (const int frames : {3, 1, 20, 40}) {
        Run("frames " + std::to_string(frames));
        ExpectPaintedAsWhole("in flight, after " + std::to_string(frames) + " frames");
    }
    Run("wait-turn\nframes 1");
    ExpectPaintedAsWhole("the second turn");
    // Under the pause menu nothing moves but its hint.
    Run("back\nwait-until GameManager.gameState Paused\nseconds 2");
    ExpectPaintedAsWhole("paused");
    Run("frames 1");
    EXPECT_LT(ExpectPaintedAsWhole("paused a frame later"), 0.02);
    Run("tap Resume\nframes 2");
    ExpectPaintedAsWhole("resumed");
}

TEST_F(RepaintTest, AMapThatStandsStillRepaintsNothing) {
    Begin("to-map\nback\nwait ExitGamePopup\nseconds 2");
    ExpectPaintedAsWhole("under the popup");
    Run("frames 1");
    ExpectPaintedAsWhole("a frame later");
    Run("close-popups\nframes 3");
    ExpectPaintedAsWhole("the popup closed");
}

} // namespace
