/*
 * Checks streams, subjects and the timers and worker jobs that feed them, by recording what a
 * subscriber hears as text and comparing it with an expected string. Finite streams play out as
 * soon as they are subscribed to, while anything timed, and the answer of a worker's job, moves on
 * when the test runs frames. A frame counts as a sixtieth of a second, so frame counts stand for
 * exact times. Other tests end, replace or destroy subscriptions from inside their own callbacks.
 */
#include "engine/async/ReactiveMap.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Streams.h"
#include "engine/async/Subject.h"
#include "engine/async/WorkerPool.h"
#include "support/AsyncTest.h"

#include <thread>

using StreamTest = AsyncTest;

TEST_F(StreamTest, OperatorsShapeAFiniteStream) {
    const auto numbers = Streams::From<int>({1, 1, 2, 3, 1});
    const auto tens = Streams::From<int>({10, 20});
    const auto broken = numbers.Take(1).Concat(Streams::Fail<int>(TimeoutException()));
    const auto sum = [](int a, int b) { return a + b; };
    const auto isTwo = [](int value) { return value == 2; };
    // In the recorded text each value is followed by a space, "|" marks the end and "!" an error
    // with its message. Pairwise sums of 1 1 2 3 1 give 2 3 5 4. Sources are subscribed to in turn
    // and run out at once: CombineLatest has 20 left from tens when 1, 2 and 3 arrive, and
    // WithLatestFrom sees the last 1 of numbers, hence 11 and 21.
    const std::pair<Observable<int>, std::string> cases[] = {
        {numbers.Distinct(), "1 2 3 |"},
        {numbers.DistinctUntilChanged(), "1 2 3 1 |"},
        {numbers.Skip(2).StartWith(9), "9 2 3 1 |"},
        {numbers.TakeWhile([](int value) { return value < 2; }), "1 1 |"},
        {numbers.TakeThrough(isTwo), "1 1 2 |"},
        {numbers.First(isTwo), "2 |"},
        {numbers.Pairwise().Map(sum), "2 3 5 4 |"},
        {numbers.Scan(0, sum).Last(), "8 |"},
        {numbers.Zip(tens, sum), "11 21 |"},
        {tens.CombineLatest(numbers.Distinct()).Map(sum), "21 22 23 |"},
        {tens.WithLatestFrom(numbers, sum), "11 21 |"},
        {tens.WithLatestFrom(numbers, Streams::Never<int>(), [](int, int, int) { return 0; }), "|"},
        {tens.SelectObservable(numbers.First()), "1 1 |"},
        {tens.Then([](int last) { return Streams::Just(last + 1); }), "21 |"},
        {numbers.ToList().Map([](const std::vector<int>& list) { return static_cast<int>(list.size()); }), "5 |"},
        {Streams::WhenAll(std::vector<Observable<int>>()).Map([] { return 0; }), "0 |"},
        {broken.Catch<TimeoutException>([=] { return tens; }), "1 10 20 |"},
        {broken.Catch<std::logic_error>([=] { return tens; }), "1 !The operation timed out."},
        {tens.Map([]() -> int { throw std::runtime_error("bad"); }), "!bad"},
    };
    for (const auto& [stream, expected] : cases) {
        EXPECT_EQ(*Record(stream), expected);
        EXPECT_EQ(*Record(stream), expected) << "a second subscriber must start afresh";
    }
}

TEST_F(StreamTest, LateSubscribersGetTheEndAndWhatIsReplayed) {
    Subject<int> plain;
    ReplaySubject<int> replay;
    // With nothing emitted yet there is nothing to replay. Later the 2 takes the place of the 1,
    // so a late subscriber gets the newest value and the end.
    EXPECT_EQ(*Record(replay), "");
    replay.Emit(1);
    plain.CompleteWith(2);
    replay.CompleteWith(2);
    EXPECT_EQ(*Record(plain), "|");
    EXPECT_EQ(*Record(replay), "2 |");
}

TEST_F(StreamTest, AReactiveValueIsSilentOnAnEqualWriteUnlessForced) {
    ReactiveValue<int> value(1);
    // The first "1" is the current value, handed over on subscribing. The equal write adds
    // nothing, so the two 2s come from the change and from the forced write.
    const auto heard = Record(value);
    value.SetValue(1);
    value.SetValue(2);
    value.SetValueAndNotify(2);
    EXPECT_EQ(*heard, "1 2 2 ");
}

TEST_F(StreamTest, ACallbackMayEndOrRenewItsOwnSubscription) {
    auto subject = std::make_unique<Subject<>>();
    auto owner = std::make_unique<Lifetime>();
    SubscriptionBag bag;
    Subscription own;
    const auto log = std::make_shared<std::string>();
    // The callback ends its own subscription and then still uses its captured log, so the captures
    // must outlive the running call.
    own = subject->Subscribe(Owner::Run(), [&own, log] {
        own.Dispose();
        *log += "a";
    });
    // Clearing the bag ends this subscription and the "never" one before its turn comes. The bag
    // stays usable, but the subscription added here has to wait for the next emission, which is
    // why "n" comes last.
    subject->Subscribe(bag, [&, log] {
        bag.Clear();
        subject->Subscribe(bag, [log] { *log += "n"; });
        *log += "b";
    });
    subject->Subscribe(bag, [log] { *log += "never"; });
    subject->Map([] { return 1; }).Subscribe(*owner, [&owner, log] {
        owner.reset();
        *log += "c";
    });
    subject->Emit();
    // Destroys the subject while it is still delivering its last value, so delivery must not touch
    // the subject after this callback returns.
    subject->Subscribe(bag, [&subject] { subject.reset(); });
    subject->CompleteWith();
    EXPECT_EQ(*log, "abcn");
    EXPECT_EQ(log.use_count(), 1) << "every callback must have been freed";

    // Disposing is final, unlike clearing: a later Clear does not reopen the bag, and a new
    // subscription on it is inactive from the start.
    bag.Dispose();
    bag.Clear();
    EXPECT_FALSE(Streams::Never().Subscribe(bag).IsActive());
}

TEST_F(StreamTest, FirstTakesOneValueEvenWhenItsSubscriberEmits) {
    Subject<> subject;
    int calls = 0;
    // First has to drop its subscription before passing the value on. Otherwise the Emit inside
    // the callback would come back here and recurse without end.
    subject.First().Subscribe(Owner::Run(), [&] {
        ++calls;
        subject.Emit();
    });
    subject.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(subject.HasSubscribers());
}

TEST_F(StreamTest, SelectObservableLeavesThePreviousStream) {
    Subject<int> choice;
    // The selector returns a copy of the chosen subject, so a copy must share its subscribers with
    // the original for the later emissions to be heard.
    const Subject<int> inner[2];
    const auto heard = Record(choice.SelectObservable([&](int index) { return inner[index]; }));
    choice.Emit(0);
    inner[0].Emit(1);
    // Switches to the second stream and ends the choice. The result stays open until that inner
    // stream ends too, so 3 still arrives, while the 2 from the abandoned stream does not.
    choice.CompleteWith(1);
    inner[0].Emit(2);
    inner[1].CompleteWith(3);
    EXPECT_EQ(*heard, "1 3 |");
}

TEST_F(StreamTest, ASubscribersExceptionReachesTheSenderAndAnUnhandledErrorTheLog) {
    Subject<int> subject;
    // The callback takes no error handler. What it throws itself travels back through Map to the
    // caller of Emit, whereas a failure of the stream has nowhere to go but the log.
    subject.Map([](int value) { return value; }).Subscribe(Owner::Run(), [] { throw std::range_error("mine"); });
    EXPECT_THROW(subject.Emit(1), std::range_error);
    EXPECT_EQ(ErrorsDuring([&] { subject.Fail(StreamError("lost")); }), 1);
}

TEST_F(StreamTest, TimedOperators) {
    Subject<int> subject;
    const auto delayed = Record(subject.Delay(Frames(2)));
    const auto debounced = Record(subject.Debounce(Seconds(0.5)));
    const auto limited = Record(subject.Timeout(Seconds(1)));
    subject.Emit(1);
    RunFrames(1);
    subject.Emit(2);
    RunFrames(1);
    EXPECT_EQ(*delayed, "1 ");
    // Now 29 frames have passed since the 2, just short of the half second. The 1 is not reported
    // because the 2 came within its waiting time.
    RunFrames(28);
    EXPECT_EQ(*debounced, "");
    RunFrames(1);
    EXPECT_EQ(*debounced, "2 ");
    // Brings the silence since the 2 to 1 + 28 + 1 + 30 = 60 frames, one second. The timeout
    // counts from the latest value, not from the subscription.
    RunFrames(30);
    EXPECT_EQ(*limited, "1 2 !The operation timed out.");
}

TEST_F(StreamTest, RetrySubscribesAgainAfterTheDelay) {
    int attempts = 0;
    const auto flaky = Streams::Defer([&] { return Streams::Fail<int>(StreamError(std::to_string(++attempts))); });
    // The 3 counts attempts in total: one at once, one after two frames and one after four. The
    // last error is the one passed on.
    const auto heard = Record(flaky.Retry(3, Frames(2)));
    RunFrames(3);
    EXPECT_EQ(attempts, 2);
    RunFrames(5);
    EXPECT_EQ(*heard, "!3");
}

TEST_F(StreamTest, ScaledTimersStandStillAtTimeScaleZeroWhileRealOnesGoOn) {
    std::string log;
    Time::SetScale(0);
    After(Owner::Run(), Seconds(0.1), [&] { log += "scaled "; });
    After(Owner::Run(), RealSeconds(0.5), [&] { log += "real "; });
    // A time already past still waits for a frame, so the log is empty right after the call.
    After(Owner::Run(), RealSeconds(-5), [&] { log += "overdue "; });
    EXPECT_EQ(log, "");
    RunFrames(60);
    EXPECT_EQ(log, "overdue real ");
    Time::SetScale(1);
    RunFrames(6);
    EXPECT_EQ(log, "overdue real scaled ");
}

TEST_F(StreamTest, AMapReportsEveryReplacementButNoRemovalsWhenCleared) {
    ReactiveMap<int, int> map;
    const auto replaced = Record(map.Replaced().Map([](const auto& change) { return change.newValue; }));
    const auto removed = Record(map.Removed().Map([](const auto& change) { return change.key; }));
    map.Set(1, 5);
    // Writing an equal value to an existing key still counts as a replacement, while the first
    // write of a key does not.
    map.Set(1, 5);
    map.Set(2, 6);
    map.Remove(2);
    map.Clear();
    EXPECT_EQ(*replaced, "5 ");
    EXPECT_EQ(*removed, "2 ");
}

TEST_F(StreamTest, JobsRunOnWorkersAndAnswerInAFrame) {
    const auto mainThread = std::this_thread::get_id();
    const auto away =
        Record(WorkerPool::Run([=] { return static_cast<int>(std::this_thread::get_id() != mainThread); }));
    const auto failed = Record(WorkerPool::Run([]() -> int { throw std::runtime_error("disk"); }));
    // The temporary owner dies at the end of this statement, so the job's answer has nobody to go
    // to.
    WorkerPool::Run([] {}).Subscribe(Lifetime(), [] { FAIL() << "its owner is gone"; });
    // Waiting finishes the work but delivers nothing: the answers stay queued until a frame runs
    // on the main thread.
    WorkerPool::WaitUntilIdle();
    EXPECT_FALSE(WorkerPool::HasJobsInFlight());
    EXPECT_EQ(*away, "");
    RunFrames(1);
    EXPECT_EQ(*away, "1 |");
    EXPECT_EQ(*failed, "!disk");
}
