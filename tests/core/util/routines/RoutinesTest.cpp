#include "core/util/routines/Routines.h"

#include "core/util/routines/RoutineRunner.h"
#include "engine/async/Wait.h"
#include "support/AsyncTest.h"

namespace {

class RoutinesTest : public AsyncTest {
public:
    static Routine Count(std::shared_ptr<std::string> log, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            *log += std::to_string(frame);
            co_await NextFrame();
        }
        *log += "end";
    }

    std::shared_ptr<std::string> m_log = std::make_shared<std::string>();
};

// The routines of code without an object of its own are the runner's: they end with it, or with StopAll, and the next
// one runs on a runner again. The done call comes in the frame of the last step.
TEST_F(RoutinesTest, RoutinesRunOnTheGameWideRunnerAndEndWithIt) {
    Routines::Run(Count(m_log, 2), {Owner::Run(), [log = m_log] { *log += "!"; }});
    EXPECT_EQ(*m_log, "0");
    RunFrames(2);
    EXPECT_EQ(*m_log, "01end!");

    m_log->clear();
    const RoutineHandle stopped = Routines::Run(Count(m_log, 100));
    RunFrames(2);
    Routines::StopAll();
    EXPECT_FALSE(stopped.IsRunning());
    const RoutineHandle destroyed = Routines::Run(Count(m_log, 100));
    EXPECT_TRUE(destroyed.IsRunning());
    RoutineRunner::DestroySingleton();
    RunFrames(1);
    EXPECT_FALSE(destroyed.IsRunning());

    m_log->clear();
    Routines::Run(Count(m_log, 1));
    RunFrames(1);
    EXPECT_EQ(*m_log, "0end");
}

} // namespace
