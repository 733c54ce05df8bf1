#include "engine/render/FramePacer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"
#include "support/RenderTest.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

using FramePacing = EngineTest;
using WindowOpening = RenderTest;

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
    EXPECT_NEAR(pacer.ShortestFrame(15), 0.95 / 20, 1e-9);

    pacer.Stir(21);
    EXPECT_FALSE(pacer.IsResting(22));
    EXPECT_NEAR(pacer.ShortestFrame(22), 0.95 / 60, 1e-9);

    // A resting rate above the target does not speed the game up.
    Screen::SetRestingFrameRate(120);
    EXPECT_NEAR(pacer.ShortestFrame(25), 0.95 / 60, 1e-9);
}

// Left alone longer, the game dozes where it may rest: a picture a second, and a few undrawn frames between; a touch,
// or a window whose picture was lost, draws at once.
TEST_F(FramePacing, DozesWhereItMayRestDrawingAPictureASecondUntilATouch) {
    Screen::SetTargetFrameRate(60);
    Screen::SetRestingFrameRate(15);
    FramePacer pacer;
    pacer.Stir(10);
    const double dozing = 10 + FramePacer::DozeAfterSeconds;
    EXPECT_FALSE(pacer.IsDozing(dozing - 0.1));
    EXPECT_TRUE(pacer.DrawsFrame(dozing - 0.1));
    EXPECT_TRUE(pacer.IsDozing(dozing));
    EXPECT_NEAR(pacer.ShortestFrame(dozing), 0.95 / FramePacer::DozingFrameRate, 1e-9);
    // The last picture before the doze counts.
    std::string drawn;
    for (int frame = 0; frame < 11; ++frame)
        drawn += pacer.DrawsFrame(dozing + frame * 0.2) ? 'x' : '.';
    EXPECT_EQ(drawn, ".....x....x");

    pacer.AskForPicture();
    EXPECT_TRUE(pacer.DrawsFrame(dozing + 2.1));
    EXPECT_FALSE(pacer.DrawsFrame(dozing + 2.3));
    pacer.Stir(dozing + 2.4);
    EXPECT_TRUE(pacer.DrawsFrame(dozing + 2.45));
    EXPECT_TRUE(pacer.DrawsFrame(dozing + 2.5));

    // A level never dozes.
    Screen::SetRestingFrameRate(0);
    EXPECT_FALSE(pacer.IsDozing(dozing + 60));
    EXPECT_TRUE(pacer.DrawsFrame(dozing + 60));
    EXPECT_TRUE(pacer.DrawsFrame(dozing + 60.1));
}

// Opening a window takes a while, and the game's first frames run undrawn meanwhile, as many as it allows; the one
// after them waits for the window, and is drawn in it.
TEST_F(WindowOpening, LetsTheFirstFramesRunUndrawnAndThenWaitsForIt) {
#if __has_feature(address_sanitizer)
    // The graphics driver keeps memory of its own for the threads that use a window's context, past its unloading.
    const __lsan::ScopedDisabler driverMemory;
#endif
    const ScopedVariable offScreen("SDL_VIDEODRIVER", "offscreen");
    Window window("Test", {64, 64}, false, Window::Opening::Aside);
    int undrawn = 0;
    while (!window.DrawsNextFrame()) {
        m_engine->RunFrame();
        ++undrawn;
    }
    EXPECT_GE(undrawn, 1);
    EXPECT_LE(undrawn, Window::FramesWhileOpening);
    EXPECT_TRUE(Window::IsAnyOpen());
    m_engine->RunFrame(Engine::DefaultFrameSeconds, true);
    EXPECT_EQ(ColorAt(Graphics::CaptureScreen(), {0, 0}), "FFFFFF");
}

// What draws before the window has opened waits for it and draws there, rather than make a context of its own that
// the window's would then replace.
TEST_F(WindowOpening, IsTakenOverByWhatDrawsBeforeItHasOpened) {
#if __has_feature(address_sanitizer)
    const __lsan::ScopedDisabler driverMemory;
#endif
    const ScopedVariable offScreen("SDL_VIDEODRIVER", "offscreen");
    Window window("Test", {64, 64}, false, Window::Opening::Aside);
    EXPECT_EQ(ColorAt(Graphics::CaptureScreen(), {0, 0}), "FFFFFF");
    EXPECT_TRUE(Window::IsAnyOpen());
    EXPECT_TRUE(window.DrawsNextFrame());
}
