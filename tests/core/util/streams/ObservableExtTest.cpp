/*
 * Tests stream operators by recording their output as text, where each value is followed by a
 * space and a bar marks completion. Subjects and reactive values act as sources, and frames are
 * run where an operator measures time. The last test covers streams made from a plain list of
 * callbacks whose owner may die first.
 */
#include "core/util/streams/ObservableExt.h"

#include "core/util/streams/ActionExt.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Subject.h"
#include "support/AsyncTest.h"

using ObservableExtTest = AsyncTest;

TEST_F(ObservableExtTest, DelayWhenHoldsValuesAndOnRequestTheCompletion) {
    Subject<int> source;
    ReactiveValue<bool> hold(true);
    const auto plain = Record(ObservableExt::DelayWhen(source, hold));
    // The extra argument makes completion wait for the held values too. Without it, completion
    // comes at once and held values are dropped.
    const auto patient = Record(ObservableExt::DelayWhen(source, hold, true));
    // Take(2) ends this signal after the initial value and the next notification. A finished
    // signal releases what is held, although its last value was true.
    const auto released = Record(ObservableExt::DelayWhen(source, hold.Take(2)));
    source.Emit(1);
    source.Emit(2);
    EXPECT_EQ(*plain, "");
    hold.SetValueAndNotify(true);
    EXPECT_EQ(*released, "1 2 ");
    hold.SetValue(false);
    source.Emit(3);
    hold.SetValue(true);
    // Emits 4 and completes while the values are held: plain loses the 4, and patient delivers it
    // with the completion once released.
    source.CompleteWith(4);
    EXPECT_EQ(*plain, "1 2 3 |");
    EXPECT_EQ(*patient, "1 2 3 ");
    hold.SetValue(false);
    EXPECT_EQ(*patient, "1 2 3 4 |");
}

TEST_F(ObservableExtTest, AThrottledListGoesOutWhenFullWhenQuietAndAtTheEnd) {
    Subject<> taps;
    const auto sizes = Record(ObservableExt::ThrottleWithCountBuffered(taps, 0.5f, 3).Map([](const auto& list) {
        return static_cast<int>(list.size());
    }));
    // Taps come 20 frames apart, within the quiet time of 30, and each one restarts it. The third
    // fills the list, and the fourth begins a new one.
    for (int tap = 0; tap < 4; ++tap) {
        taps.Emit();
        RunFrames(20);
    }
    EXPECT_EQ(*sizes, "3 ");
    // Together with the 20 frames after the fourth tap this makes 30, so the list of one goes out.
    RunFrames(10);
    taps.Emit();
    // Completing adds one more tap and sends the unfinished list of 2 before the end.
    taps.CompleteWith();
    EXPECT_EQ(*sizes, "3 1 2 |");
}

TEST_F(ObservableExtTest, AComboStartsAgainAfterAPause) {
    Subject<> hits;
    const auto counts = Record(ObservableExt::WithComboCounter(hits, 1).Map([](Unit, int count) { return count; }));
    // The limit of one second is measured from the previous hit: the third comes 72 frames after
    // the first but only 42 after the second, so it still counts. A gap of 108 starts again at 1.
    for (const int frames : {0, 30, 42, 108}) {
        RunFrames(frames);
        hits.Emit();
    }
    EXPECT_EQ(*counts, "1 2 3 1 ");
}

TEST_F(ObservableExtTest, AnActionStreamLeavesItsListAndOutlivesItsHolder) {
    struct Popup : Object {
        std::vector<Delegate<>> onClose;
    };
    auto popup = std::make_unique<Popup>();
    const auto closed = ActionExt::AsObservable(popup.get(), popup->onClose).Map([] { return 1; });
    const auto once = Record(closed.First());
    const auto always = Record(closed);
    for (int times = 0; times < 2; ++times) {
        // Iterates over a copy because the stream that wants just one value removes its action
        // from the list while being called.
        for (const Delegate<>& action : std::vector(popup->onClose)) {
            action();
        }
    }
    EXPECT_EQ(*once, "1 |");
    EXPECT_EQ(*always, "1 1 ");
    EXPECT_EQ(popup->onClose.size(), 1U);
    popup.reset();
    // With the holder destroyed, subscribing must not touch its list. The stream stays silent and
    // does not complete either.
    EXPECT_EQ(*Record(closed), "");
}
