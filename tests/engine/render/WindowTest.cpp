#include "engine/render/FramePacer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using FramePacing = EngineTest;

TEST(WindowSize, OpensWithinTheDisplayInTheShapeAskedFor) {
    struct Case {
        Vector2Int wanted, room, opened;
    };
    const Case cases[] = {
        {{1280, 720}, {2560, 1080}, {1280, 720}},
        {{1280, 720}, {1920, 1050}, {1280, 720}},
        // A tall display: as wide as leaves a margin, and no taller than the shape.
        {{1280, 720}, {800, 1280}, {720, 405}},
        // A window as large as the display would hide its frame.
        {{1280, 720}, {1280, 720}, {1152, 648}},
        {{1024, 768}, {1366, 700}, {840, 630}},
        // The display does not say.
        {{1280, 720}, {0, 0}, {1280, 720}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Window::SizeOnDisplay(c.wanted, c.room), c.opened) << c.room.x << "x" << c.room.y;
    }
    EXPECT_EQ(Window::SmallestSize({1280, 720}), Vector2Int(480, 270));
    EXPECT_EQ(Window::SmallestSize({320, 240}), Vector2Int(320, 240));
}

TEST_F(FramePacing, RestsOnlyWhereTheScreenAllowsItAndWakesAtATouch) {
    Screen::SetTargetFrameRate(60);
    FramePacer pacer;
    pacer.Stir(10);
    EXPECT_NEAR(pacer.ShortestFrame(20), 0.95 / 60, 1e-9);
    EXPECT_FALSE(pacer.IsResting(20));

    Screen::SetRestingFrameRate(20);
    EXPECT_NEAR(pacer.ShortestFrame(12), 0.95 / 60, 1e-9);
    EXPECT_TRUE(pacer.IsResting(10 + FramePacer::RestAfterSeconds));
    EXPECT_NEAR(pacer.ShortestFrame(20), 0.95 / 20, 1e-9);

    pacer.Stir(21);
    EXPECT_FALSE(pacer.IsResting(22));
    EXPECT_NEAR(pacer.ShortestFrame(22), 0.95 / 60, 1e-9);

    // A resting rate above the target does not speed the game up.
    Screen::SetRestingFrameRate(120);
    EXPECT_NEAR(pacer.ShortestFrame(40), 0.95 / 60, 1e-9);
}
