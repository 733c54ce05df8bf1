/*
 * Checks coroutines: how they start, wait, return values, fail and stop. Starting one runs it up
 * to its first wait and ties it to an owner, and frames or streams then resume it. Tests that hand
 * a shared pointer to a coroutine read its use count afterwards, which falls back to 1 when the
 * coroutine and its captures have been freed. Recording a routine as a stream shows its result,
 * its error or a bare end if it was stopped.
 */
#include "engine/async/Task.h"
#include "engine/async/Tween.h"

#include "support/AsyncTest.h"

namespace {

Task<int> Doubled(int value) {
    co_await NextFrame();
    co_return value * 2;
}

Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

// The pointer is taken by value so that the suspended coroutine holds a reference of its own for
// as long as it exists.
Routine CountFrames(std::shared_ptr<int> count) {
    while (true) {
        ++*count;
        co_await NextFrame();
    }
}

// Work touches a member after its wait, so resuming it once the object is gone would write to
// freed memory.
struct Worker : Object {
    Routine Work(Observable<> done) {
        co_await done;
        ++finished;
    }

    int finished = 0;
};

} // namespace

using TaskTest = AsyncTest;

TEST_F(TaskTest, RunsAtOnceAndIsFreedWithItsOwner) {
    const auto count = std::make_shared<int>();
    Lifetime owner;
    const RoutineHandle handle = CountFrames(count).Start(owner);
    EXPECT_EQ(*count, 1);
    RunFrames(2);
    owner.End();
    RunFrames(2);
    // The owner has already ended, so this routine does not even reach its first increment: the
    // count stays at 1 from the start plus 2 frames.
    CountFrames(count).Start(owner);
    EXPECT_EQ(*count, 3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(TaskTest, TasksHandlesAndStreamsAwaitOneAnother) {
    const TaskHandle<int> shared = Doubled(1).Start(Owner::Run());
    // Adds 20 after one frame, 2 at once from the finished handle, 200 after another frame and
    // 1000, since awaiting a stream gives its last value: 1222 after two frames.
    const auto heard = Record(Streams::FromRoutine([shared]() -> Task<int> {
        int total = co_await Doubled(10);
        total += co_await shared;
        total += co_await Doubled(100).AsObservable();
        total += co_await Streams::From<int>({5, 1000});
        co_return total;
    }));
    RunFrames(1);
    EXPECT_EQ(*heard, "");
    RunFrames(1);
    EXPECT_EQ(*heard, "1222 |");
    EXPECT_EQ(shared.Result(), 2);
}

TEST_F(TaskTest, WaitsEndInTheOrderOfTheFrame) {
    std::string log;
    // The captures live in this lambda and not in the coroutine, so it must outlive the routines
    // it starts.
    const auto note = [&log](Wait wait, char letter) -> Routine {
        co_await wait;
        log += letter;
    };
    note(EndOfFrame(), 'e').Start(Owner::Run());
    note(Seconds(0), 's').Start(Owner::Run());
    note(FixedStep(), 'f').Start(Owner::Run());
    note(Until([] { return true; }), 'u').Start(Owner::Run());
    // They were started in the order e, s, f, u, so the log shows the frame's own order. The frame
    // must be long enough to hold a fixed step, or "f" would be missing.
    m_engine->RunFrame(0.025);
    EXPECT_EQ(log, "ufse");
}

TEST_F(TaskTest, MayStopItself) {
    RoutineHandle handle;
    std::string log;
    handle = TaskOf([&, text = std::string(40, 'x')]() -> Routine {
                 co_await NextFrame();
                 // Stopping takes effect at the next wait, so the captured text must still be
                 // readable on the following line. Even a wait whose value is ready does not
                 // continue.
                 std::exchange(handle, {}).Stop();
                 log = text;
                 co_await Streams::Just();
                 log = "went on";
             }).Start(Owner::Run());
    RunFrames(3);
    EXPECT_EQ(log, std::string(40, 'x'));
}

TEST_F(TaskTest, TimersTweensAndRoutinesMayEndTheirOwner) {
    const auto log = std::make_shared<std::string>();
    SubscriptionBag bag;
    // The callback clears the bag that holds it, which also cancels the half-second call below.
    // The bag then still accepts the After, but once disposed it takes no more.
    Every(bag, NextFrame(), [&, log] {
        *log += "e";
        bag.Clear();
        After(bag, NextFrame(), [&, log] {
            *log += "a";
            bag.Dispose();
            Tween::DelayedCall(bag, 0, [log] { *log += " after the end"; });
        });
    });
    Tween::DelayedCall(bag, 0.5f, [log] { *log += " cleared"; });

    auto lifetime = std::make_unique<Lifetime>();
    Tween::DelayedCall(*lifetime, 0.1f, [&, log] {
        *log += "d";
        lifetime.reset();
    });
    // Due in the same frame as the call above, which destroys their common owner first, so this
    // one must not run.
    Tween::DelayedCall(*lifetime, 0.1f, [log] { *log += " gone"; });

    Lifetime owner;
    const auto steps = std::make_shared<std::string>();
    TaskOf([&owner, steps]() -> Routine {
        co_await NextFrame();
        *steps += "r";
        // Ends the owner of the running routine: it carries on to its next wait, giving "rR", and
        // is freed there.
        owner.End();
        *steps += "R";
        co_await NextFrame();
        *steps += " went on";
    }).Start(owner);
    RunFrames(60);
    EXPECT_EQ(*log, "ead");
    EXPECT_EQ(*steps, "rR");
    EXPECT_EQ(log.use_count(), 1);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(TaskTest, AnExceptionEndsOnlyItsRoutineAndIsLoggedUnlessCaught) {
    const auto count = std::make_shared<int>();
    Failing().Start(Owner::Run());
    CountFrames(count).Start(Owner::Run());
    TaskOf([calls = 0]() mutable -> Routine {
        co_await Until([&] { return ++calls > 1 ? throw std::runtime_error("condition") : false; });
    }).Start(Owner::Run());
    const auto caught = Record(Streams::FromRoutine([]() -> Task<int> {
        try {
            co_await Failing();
        } catch (const std::runtime_error&) {
            co_return 1;
        }
        co_return 0;
    }));
    // The two logged errors are the uncaught Failing and the condition that throws on its second
    // check. The Failing awaited inside a try block is caught there and not logged.
    EXPECT_EQ(ErrorsDuring([this] { RunFrames(3); }), 2);
    EXPECT_EQ(*count, 4);
    EXPECT_EQ(*caught, "1 |");
}

TEST_F(TaskTest, AMethodIsNotResumedAfterItsObjectIsGone) {
    auto worker = std::make_unique<Worker>();
    Subject<> done;
    const auto heard = Record(Streams::FromRoutine([&]() -> Task<int> {
        co_await worker->Work(done);
        co_return 1;
    }));
    // Destroying the object stops Work and also the routine awaiting it, which ends without a
    // value instead of waiting forever.
    worker.reset();
    EXPECT_FALSE(done.HasSubscribers());
    EXPECT_EQ(*heard, "|");
}

TEST_F(TaskTest, WhenAnyStopsTheLosersAndPrefersTheFirstListed) {
    const auto count = std::make_shared<int>();
    // The result is the position of the winner, counted from 0. Both Frames(2) are due together,
    // so the earlier one, at 1, wins.
    const auto winner = Record(WhenAny(CountFrames(count), Frames(2), Frames(2), Subject<int>()));
    const auto all = Record(WhenAll(Doubled(1), Frames(6)).Map([] { return 0; }));
    RunFrames(5);
    EXPECT_EQ(*winner, "1 |");
    EXPECT_EQ(count.use_count(), 1);
    EXPECT_EQ(*all, "");
    RunFrames(1);
    EXPECT_EQ(*all, "0 |");
}

TEST_F(TaskTest, ATokenCancelsAWait) {
    Lifetime token;
    bool cancelled = false;
    TaskOf([&]() -> Routine {
        try {
            co_await OrCancel(token, Seconds(10));
        } catch (const Cancelled&) {
            cancelled = true;
        }
    }).Start(Owner::Run());
    // The cancellation is thrown into the waiting routine during this call, so no frame is needed.
    token.Reset();
    EXPECT_TRUE(cancelled);
}
