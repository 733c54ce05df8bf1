#pragma once

#include "core/util/routines/RoutineBody.h"

class ClockRoutine;
using ClockRoutinePtr = std::shared_ptr<ClockRoutine>;

// A routine that the RoutineRunner steps on one of the named clocks. Unlike the engine's `Routine` it goes on while its
// host is inactive, and stands still while its clock or the app is paused. It ends when the host is destroyed.
class ClockRoutine : public Yield {
public:
    // Without a clock it runs on the default one.
    ClockRoutine(Ref<SceneObject> host, RoutineBody body, Ref<Clock> clock, ClockRoutinePtr parent, std::string id);

    Ref<SceneObject> Host() const { return m_host; }
    const std::string& Id() const { return m_id; }
    Ref<Clock> GetClock() const { return m_clock; }
    // The routine in whose step this one was started; it only serves diagnostics.
    const ClockRoutinePtr& Parent() const { return m_parent; }
    int YieldCount() const { return m_yieldCount; }

    // The runner drops it at its next pass, and reports it as finished.
    void Stop() { m_isFinished = true; }
    // Only notices that the host is gone: this is what a routine that waits for this one calls.
    void Update(const Clock& clock) override;
    // Goes on with the body once its step has finished. What either throws is logged, and ends the routine.
    void UpdateRoutine(const Clock& clock);

private:
    std::string GetRoutineTrace() const;

    Ref<SceneObject> m_host;
    std::string m_id;
    RoutineBody m_enumerator;
    Ref<Clock> m_clock;
    ClockRoutinePtr m_parent;
    int m_yieldCount = 0;
};
