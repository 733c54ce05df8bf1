/*
 * Checks how routines start, stop, fail and wait, using a log to which each step adds a letter. A
 * routine runs up to its first yield as soon as it is started and then takes one step a frame in
 * starting order, so the expected logs begin with letters written before any frame.
 */
#include "core/util/routines/RoutineRunner.h"

#include "core/util/routines/RoutineExtensions.h"
#include "support/AsyncTest.h"

using namespace RoutineExtensions;

class RoutineRunnerTest : public AsyncTest {
public:
    // Never ends by itself, so it goes on logging until it is stopped or its host is destroyed.
    RoutineBody Tick(char letter) {
        while (true) {
            m_log += letter;
            co_yield nullptr;
        }
    }

    // The parameters are taken by value because the coroutine outlives the call and keeps its own
    // copies.
    RoutineBody AfterStep(YieldPtr step, std::function<void()> action) {
        co_yield step;
        action();
    }

    std::string m_log;
    Ref<SceneObject> m_host = SceneObject::Create("Host");
};

TEST_F(RoutineRunnerTest, AFailureOrADestroyedHostEndsOnlyThatRoutine) {
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    RunRoutine(m_host, AfterStep(nullptr, [] { throw std::runtime_error("broken"); }));
    RunRoutine(m_host, Tick('a'));
    const ClockRoutinePtr awaited = RunRoutine(doomed, Tick('b'));
    // Waits for a routine on the other host. It must be released when that one is cut off by the
    // destruction, not just when it finishes.
    RunRoutine(m_host, AfterStep(Co::Wait(awaited), [this] { m_log += '!'; }));
    // Deactivating the host does not stop its routines, which is why a goes on logging.
    m_host->SetActive(false);
    EXPECT_EQ(ErrorsDuring([this] { RunFrames(1); }), 1);
    DestroyNow(doomed);
    RunFrames(2);
    // ab comes from the start and ab from the first frame. Once doomed is gone, a is followed by
    // the mark of the released waiter, then a alone.
    EXPECT_EQ(m_log, "ababa!a");
    EXPECT_EQ(RoutineRunner::Instance()->RunningRoutines().size(), 1U);
}

TEST_F(RoutineRunnerTest, StoppingDuringThePassSkipsNoOtherRoutine) {
    RoutineRunner::Instance()->RoutineStopped.Add(m_host, [this](const auto& routine) { m_log += routine->Id(); });
    RunRoutine(m_host, Tick('a'), "1");
    // Stops a routine that stands earlier in the list while the pass is under way. If positions
    // shifted, b or c would miss its step.
    RunRoutine(m_host, AfterStep(nullptr, [this] { StopRoutine(m_host, "1"); }));
    RunRoutine(m_host, Tick('b'), "2");
    RunRoutine(m_host, Tick('c'), "3");
    RunFrames(1);
    StopAllRoutines(m_host);
    RunFrames(1);
    // abc is logged at the start. The frame adds a, the stopped id 1, then b and c. Stopping all
    // goes from the newest to the oldest, hence 32.
    EXPECT_EQ(m_log, "abca1bc32");
}

TEST_F(RoutineRunnerTest, APausedClockKeepsTheRestOfAWaitButTimeOutsGoOn) {
    const auto clock = Managers::TimeManager::Instance()->NewClock("Test");
    // At 60 frames a second 0.49 seconds needs 29.4 frames, so the call comes on the 30th frame in
    // which the clock runs.
    Invoke(
        m_host, [this] { m_log += 'i'; }, 0.49f, clock);
    RunRoutine(m_host, AfterStep(Co::WaitUntil([] { return false; }, 1), [this] { m_log += 't'; }));
    RunFrames(15);
    clock->SetIsPaused(true);
    // The condition never holds, but its time-out of one second passes during these 60 frames
    // because it does not follow the paused clock.
    RunFrames(60);
    clock->SetIsPaused(false);
    // 15 + 14 = 29 running frames, one short of the call.
    RunFrames(14);
    EXPECT_EQ(m_log, "t");
    RunFrames(1);
    EXPECT_EQ(m_log, "ti");
}

// Without the setting a routine has an empty id. With it the id is built from the class and the
// coroutine's method.
TEST_F(RoutineRunnerTest, IdsAreDerivedOnlyOnRequest) {
    EXPECT_EQ(RunRoutine(m_host, Tick('a'))->Id(), "");
    SetDerivesIds(true);
    EXPECT_EQ(RunRoutine(m_host, Tick('a'))->Id(), "RoutineRunnerTest.Tick");
}
