/*
 * Checks the testers' on-screen tools in two ways. Frame statistics and the sleeper are driven
 * directly, with durations written into the ring by hand, so the numbers do not hang on the speed
 * of the machine. The other tests play the game through script commands, then compare screen
 * rectangles or read counters and the time scale; there each step starts from what the one before
 * it left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "tools/cheats/FPSCounter.h"
#include "tools/cheats/FrameStats.h"
#include "tools/cheats/ThreadSleeper.h"
#include "tools/cheats/map/FPSCounter.h"

namespace {

class FrameStatsTest : public EngineTest {};

TEST_F(FrameStatsTest, AFullRateRingReadsSixtyAndOneSlowFrameShowsForTwoHundredFrames) {
    FrameStats stats = FrameStats::Create();
    stats.CalculateAvgFps();
    EXPECT_EQ(FPSCounter::LabelText(stats), "FPS 60.00 (16.67ms)");

    // Averages with the new duration in the current slot and moves on afterwards; moving first
    // would put an old slot at the head of the window.
    const auto store = [&](float duration) {
        stats.frameTimeCache[stats.currentFrame] = duration;
        stats.CalculateAvgFps();
        stats.currentFrame = (stats.currentFrame + 1) % FrameStats::CACHED_FRAMETIME_COUNT;
    };
    // The average spans ten frames: one of 0.5 s and nine of 1/60 s last 0.65 s, which gives 10 /
    // 0.65, about 15.4.
    store(0.5f);
    EXPECT_NEAR(stats.avgFps, 10 / (0.5f + 9 / 60.0f), 0.01);
    EXPECT_FLOAT_EQ(stats.highestFrameTime, 0.5f);
    // Nine more frames make the slow one the tenth and last in the average; the store after them
    // pushes it out.
    for (int frame = 1; frame < 10; ++frame)
        store(1 / 60.0f);
    EXPECT_NEAR(stats.avgFps, 10 / (0.5f + 9 / 60.0f), 0.01);
    store(1 / 60.0f);
    EXPECT_NEAR(stats.avgFps, 60, 0.01);
    // Frames 11 to 199 bring the stores to 200 with the slow one counted, so it is still the
    // oldest frame in the peak's window; the next store drops it.
    for (int frame = 11; frame < FrameStats::SHOWED_FRAMES_COUNT; ++frame)
        store(1 / 60.0f);
    EXPECT_FLOAT_EQ(stats.highestFrameTime, 0.5f);
    store(1 / 60.0f);
    EXPECT_NEAR(stats.highestFrameTime, 1 / 60.0f, 1e-6);
}

TEST_F(FrameStatsTest, TheRingWrapsBothWays) {
    FrameStats stats = FrameStats::Create();
    // The ring has 1000 slots: after 999 comes 0, and six before slot 5 is 5 - 6 = -1, which wraps
    // to 999.
    stats.currentFrame = 999;
    stats.frameTimeCache[5] = 0.25f;
    stats.UpdateFrame();
    EXPECT_EQ(stats.currentFrame, 0);
    stats.currentFrame = 5;
    EXPECT_EQ(stats.SlotBefore(6), 999);
    stats.CalculateAvgFps();
    EXPECT_FLOAT_EQ(stats.highestFrameTime, 0.25f);
}

TEST_F(FrameStatsTest, ASleeperVariesItsSleepByItsShare) {
    const Ref<ThreadSleeper> sleeper = Spawn(R"({"ThreadSleeper": {"enabled": false}})")->GetComponent<ThreadSleeper>();
    EXPECT_EQ(sleeper->NextSleep(), 200);
    // A share of 0.5 lets the sleep stray by half of 200 either way, so from 100 to 300.
    sleeper->SetSleepTimeout(200, 0.5f);
    for (int draw = 0; draw < 50; ++draw) {
        const int sleep = sleeper->NextSleep();
        EXPECT_GE(sleep, 100);
        EXPECT_LE(sleep, 300);
    }
}

class DebugToolsGameTest : public GameTest {
protected:
    // What of the game's buttons, with all that they show, and of its words lies under the testers' two.
    static std::vector<std::string> Covered() {
        const Ref<SceneObject> cheats = Scenes::Find("DebugCanvas/Tools/Cheats");
        const Ref<SceneObject> console = Scenes::Find("DebugCanvas/Tools/Console/Toggle");
        std::vector<Ref<RectTransform>> parts;
        for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
            for (const Ref<RectTransform>& part : button->GetComponentsInChildren<RectTransform>())
                parts.push_back(part);
        }
        for (const Ref<Label>& label : Scenes::FindComponents<Label>()) {
            // A disabled or empty label still has a rectangle but shows nothing that could be
            // covered, so it is left out.
            if (label->IsEnabled() && !label->ShownText().empty()) parts.push_back(RectTransform::Of(label.Get()));
        }
        std::vector<std::string> covered;
        for (const Ref<RectTransform>& part : parts) {
            const std::string path = part->GetSceneObject()->Path();
            if (!part || path.starts_with("DebugCanvas")) continue;
            for (const Ref<SceneObject>& tool : {cheats, console}) {
                if (part->ScreenRect().Overlaps(RectTransform::Of(tool)->ScreenRect())) covered.push_back(path);
            }
        }
        return covered;
    }
};

// However long the map's columns of offers and events grow, in a level, over the popups of a loss and in the shop, the
// testers' buttons cover none of what the game offers a tap.
TEST_F(DebugToolsGameTest, TheTestersButtonsCoverNothingOfTheGame) {
    Run("server config OfferConfigData.Offers.starter.minimumLevel 0\n"
        "server config OfferConfigData.Offers.starter.durationSeconds 3600\nmap-at 22");
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        Run(std::string("language ") + language + "\nto-map\nwait OfferButton\nseconds 2");
        EXPECT_THAT(Covered(), testing::IsEmpty());
        Run("play\nwait-turn");
        EXPECT_THAT(Covered(), testing::IsEmpty());
        Run("go-home\nopen-level out-of-reach\naim -30 1\nlet-go\nwait OutOfMovesPopup\nseconds 1.5");
        EXPECT_THAT(Covered(), testing::IsEmpty());
        Run("tap OutOfMovesPopup/Panel/Close\nwait LevelFailPopup\nseconds 1.5");
        EXPECT_THAT(Covered(), testing::IsEmpty());
        Run("to-map\ntap CoinsArea\nwait ShopPopup\nseconds 2");
        EXPECT_THAT(Covered(), testing::IsEmpty());
        // Without this the shop would still be open when the second language starts.
        Run("close-popups");
    }
}

TEST_F(DebugToolsGameTest, DCyclesTheCountersAndHeldKeysSteerTheTimeScale) {
    Run("to-map");
    const Ref<FPSCounter> counter = Scenes::FindComponent<FPSCounter>();
    const Ref<PaddockMeta::FPSCounter> graph = Scenes::FindComponent<PaddockMeta::FPSCounter>();
    ASSERT_TRUE(counter && graph);
    EXPECT_EQ(counter->State(), FPSCounter::ShowState::Hide);

    Run("key D\nframes 2");
    EXPECT_EQ(counter->State(), FPSCounter::ShowState::FPS);
    EXPECT_TRUE(graph->DrewGraph());
    Run("key D\nframes 2");
    EXPECT_EQ(counter->State(), FPSCounter::ShowState::FPSExtended);
    EXPECT_FALSE(graph->DrewGraph());
    // The third press closes the circle for the text counter but finds the graph's counter at FPS,
    // so the two are not in step.
    Run("key D\nframes 2");
    EXPECT_EQ(counter->State(), FPSCounter::ShowState::Hide);
    EXPECT_EQ(graph->State(), PaddockMeta::FPSCounter::ShowState::FPS);

    // Held A brings the scale down to about 0, from where S held for 30 raises it by 0.01 each, to
    // 0.3. A single D sets it to exactly 1.
    Run("hold-key A 100");
    EXPECT_NEAR(Time::Scale(), 0, 0.02);
    Run("hold-key S 30");
    EXPECT_NEAR(Time::Scale(), 0.3, 0.02);
    Run("hold-key D 1");
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
