#include "ui/widgets/TweenHelper.h"

#include "support/AsyncTest.h"

using TweenHelperTest = AsyncTest;

// Disposing ends a running tween once, with its completion only when asked; a tween that has ended is left alone.
TEST_F(TweenHelperTest, DisposingEndsOnlyARunningTweenAndCompletesItOnlyWhenAsked) {
    std::string completed;
    const auto start = [&](char name, float seconds) {
        return Tween::DelayedCall(Owner::Run(), seconds, [&completed, name] { completed += name; });
    };
    const Subscription quiet = TweenHelper::ToDisposable(start('a', 1), false);
    const Subscription completing = TweenHelper::ToDisposable(start('b', 1), true);
    const Subscription ended = TweenHelper::ToDisposable(start('c', 0.1f), true);
    RunFrames(15);
    EXPECT_EQ(completed, "c");
    quiet.Dispose();
    completing.Dispose();
    completing.Dispose();
    ended.Dispose();
    RunFrames(90);
    EXPECT_EQ(completed, "cb");
}
