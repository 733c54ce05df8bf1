#include "core/util/runtime/FSM.h"

#include <gtest/gtest.h>

namespace {

enum Event { Resume = 1, Pause, Fire };

struct FSMTest : testing::Test {
    FSMTest() {
        fsm.AnyState().TransitionTo(paused).When(Pause);
        paused.TransitionBack().When(Resume);
        aiming.TransitionTo(flying).When(Pause);
        aiming.TransitionTo(flying).When(Fire);
        aiming.TransitionTo(paused).When(Fire);
        flying.TransitionTo(aiming).When([this] { return landed; });
        fsm.Start(aiming);
    }

    FSM::State Traced(const std::string& name) {
        return FSM::State(
            name, [=, this] { trace += "+" + name; }, [=, this](auto) { trace += "-" + name; },
            [=, this] { trace += "*" + name; });
    }

    std::string trace;
    bool landed = false;
    FSM fsm;
    FSM::State aiming = Traced("A");
    FSM::State flying = Traced("F");
    FSM::State paused = Traced("P");
};

} // namespace

TEST_F(FSMTest, PauseInFlightReturnsToTheFlight) {
    for (const Event event : {Fire, Pause, Resume}) {
        fsm.ProcessEvent(event);
    }
    EXPECT_EQ(trace, "+A-A+F-F+P-P+F");
}

TEST_F(FSMTest, AnyStateWinsAndAPauseWhilePausedSticks) {
    for (const Event event : {Pause, Pause, Resume}) {
        fsm.ProcessEvent(event);
        EXPECT_TRUE(fsm.IsCurrent(paused));
    }
}

TEST_F(FSMTest, UpdatesBeforeTestingAndTakesOneTransition) {
    aiming.TransitionTo(flying).When([] { return true; });
    landed = true;
    fsm.Update();
    EXPECT_EQ(trace, "+A*A-A+F");
}

TEST_F(FSMTest, WithoutAStateOnlyAnyStateEventsWork) {
    fsm.AnyState().TransitionBack().When(9);
    fsm.ProcessEvent(9);
    fsm.Update();
    EXPECT_EQ(fsm.CurrentStateName(), "");
    fsm.ProcessEvent(Pause);
    EXPECT_EQ(fsm.CurrentStateName(), "P");
}
