/*
 * Advances the clocks once a frame by the frame time multiplied by the scales along their parent
 * chains. Each clock walks its own chain instead of reading its parent's step, so the order of the
 * updates does not matter.
 */
#include "core/util/runtime/Clocks.h"

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Managers {

DESCRIBE(TimeManager) {}

float TimeManager::Clock::GetCumulativeTimeScale(bool& isPaused) const {
    float scale = 1;
    for (const Clock* clock = this; clock; clock = clock->m_parent) {
        // The first paused clock on the way up ends the walk with 0. Otherwise the scales
        // multiply: 0.5 under a parent at 0.5 gives 0.25.
        isPaused = clock->m_isPaused;
        if (isPaused) {
            return 0;
        }
        scale *= clock->m_timeScale;
    }
    return scale;
}

namespace {
const RunHook s_runOnStart(RunStage::Begin, Managers::TimeManager::RunOnStart);
}

void TimeManager::Clock::Update(float dt) {
    bool isPaused = false;
    m_dt = GetCumulativeTimeScale(isPaused) * dt;
    m_time += m_dt;
}

Ref<TimeManager::Clock> TimeManager::NewClock(std::string name, Clock* parent) {
    // A deque does not move its elements when it grows at the end, so clocks handed out earlier
    // and parent links stay valid.
    return &m_clocks.emplace_back(std::move(name), parent);
}

void TimeManager::PrintState() const {
    std::string text;
    for (const Clock& clock : m_clocks) {
        text +=
            Format("Clock {0} - Paused: {1} - Time scale: {2}\n", clock.Name(), clock.IsPaused(), clock.TimeScale());
    }
    Log::Info(text);
}

void TimeManager::OnAwake() {
    m_defaultClock = NewClock("Default");
    RegisterHighPriorityUpdate();
}

void TimeManager::OnUpdate() {
    for (Clock& clock : m_clocks) {
        clock.Update(Time::Delta());
    }
}

} // namespace Managers
