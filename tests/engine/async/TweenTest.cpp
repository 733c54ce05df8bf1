/*
 * Checks tweens by running a known number of frames, each a sixtieth of a second, and comparing
 * the value reached with the one worked out by hand. A Tween is a handle: its settings can be
 * chained on creation or changed while it runs, and its owner's end stops it. The last test needs
 * no engine, since easing functions are plain arithmetic.
 */
#include "engine/async/Tween.h"

#include "support/AsyncTest.h"

using TweenTest = AsyncTest;

TEST_F(TweenTest, RunsAfterItsDelayAndEndsOnItsTarget) {
    std::vector<float> values;
    const Tween tween =
        Tween::Value(Owner::Run(), 10, 20, 0.5f, [&](float value) { values.push_back(value); }).Delay(0.25f);
    const auto heard = Record(Streams::FromRoutine([tween]() -> Task<int> {
        // Changes the easing through a copy of the handle, while the tween is still in its delay.
        // Halfway, 0.5 squared is 0.25, so the value is 10 + 10 * 0.25 = 12.5.
        co_await tween.Ease(Ease::Quadratic::In);
        co_return 1;
    }));
    RunFrames(15);
    EXPECT_TRUE(values.empty() && tween.IsRunning());
    RunFrames(15);
    EXPECT_NEAR(values.back(), 12.5f, 1e-3f);
    RunFrames(15);
    EXPECT_EQ(values.back(), 20);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(*heard, "1 |");
}

TEST_F(TweenTest, OnlyARequestedCancelCallsTheCompletion) {
    const auto completed = std::make_shared<std::string>();
    const auto start = [&](const Owner& owner, char name) {
        return Tween::DelayedCall(owner, 0.1f, [completed, name] { *completed += name; });
    };
    Lifetime owner;
    start(owner, 'a');
    const Tween first = start(Owner::Run(), 'b');
    // Waits for a tween that is cancelled in the next line, so it is dropped as well and its
    // callback freed.
    start(Owner::Run(), 'c').After(first);
    first.Cancel();
    start(Owner::Run(), 'd').Cancel(true);
    Tween own;
    // Cancels itself from its own update. The handle is emptied first, so nothing still refers to
    // the tween through it.
    own = start(Owner::Run(), 'e').OnUpdate([&own](float) { std::exchange(own, {}).Cancel(); });
    owner.End();
    RunFrames(20);
    EXPECT_EQ(*completed, "d");
    EXPECT_EQ(completed.use_count(), 1);
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveAtTimeScaleZero) {
    float scaled = 0;
    float real = 0;
    Time::SetScale(0);
    Tween::Value(Owner::Run(), 0, 1, 0.5f, [&](float value) { scaled = value; });
    Tween::Value(Owner::Run(), 0, 1, 0.5f, [&](float value) { real = value; }).RealTime().PingPong();
    // 50 frames are 5/6 of a second, or 1 2/3 lengths of the tween: once there and two thirds of
    // the way back, leaving 1/3.
    RunFrames(50);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(real, 1 / 3.0f, 1e-3f);
}

TEST_F(TweenTest, APauseHoldsATweenAndANewLengthCountsFromItsStart) {
    float paused = 0;
    float shortened = 0;
    const Tween pausing = Tween::Value(Owner::Run(), 0, 1, 1, [&](float value) { paused = value; });
    const Tween shortening = Tween::Value(Owner::Run(), 0, 1, 2, [&](float value) { shortened = value; });
    RunFrames(15);
    pausing.Pause();
    RunFrames(30);
    EXPECT_NEAR(paused, 0.25f, 1e-3f);
    EXPECT_TRUE(pausing.IsRunning() && pausing.IsPaused());
    pausing.Resume();
    RunFrames(15);
    EXPECT_NEAR(paused, 0.5f, 1e-3f);
    EXPECT_NEAR(shortened, 0.5f, 1e-3f);

    // One second has already been played, more than the new length, so the next step goes straight
    // to the end value.
    shortening.SetDuration(0.2f);
    EXPECT_TRUE(shortening.IsRunning()) << "the change shows in the next step";
    RunFrames(1);
    EXPECT_EQ(shortened, 1);
    EXPECT_FALSE(shortening.IsRunning());

    // At double speed the one-second tween lasts 30 frames, and it runs without a callback for its
    // values.
    const Tween faster = Tween::Value(Owner::Run(), 0, 1, 1, {}).SetTimeFactor(2);
    RunFrames(29);
    EXPECT_TRUE(faster.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(faster.IsRunning());
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndItsHalvesMeet) {
    for (int number = 0; number <= static_cast<int>(EaseType::CustomCurve); ++number) {
        const auto type = static_cast<EaseType>(number);
        const EaseFunction ease = EaseFunctionOf(type);
        // These two swing around their starting point and come back to 0 instead of ending at 1.
        const bool returns = type == EaseType::Shake || type == EaseType::Punch;
        EXPECT_NEAR(ease(0), 0, 1e-3f) << number;
        EXPECT_NEAR(ease(1), returns ? 0 : 1, 1e-3f) << number;
        // Compares the values just either side of the middle, where an easing made of two halves
        // would show a jump.
        EXPECT_NEAR(ease(0.49999f), ease(0.50001f), 0.01f) << number;
    }
    EXPECT_EQ(EaseFunctionOf(EaseType::QuadraticOut), Ease::Quadratic::Out);
    EXPECT_EQ(EaseFunctionOf(EaseType::ElasticOut), Ease::Elastic::Out);
    EXPECT_NEAR(Ease::Back::In(0.42f), -0.1f, 1e-3f);
    EXPECT_NEAR(Ease::Bounce::Out(0.54545456f), 0.75f, 1e-5f);
}
