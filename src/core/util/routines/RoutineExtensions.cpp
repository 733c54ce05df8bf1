/*
 * Starts and stops routines through the RoutineRunner, and builds bodies that call a callback
 * after a delay, once or repeatedly. The Invoke functions all go through RunRoutine, which wraps
 * the body in a ClockRoutine and hands it to the runner. Without a runner, starting gives null and
 * stopping does nothing.
 */
#include "core/util/routines/RoutineExtensions.h"

#include "core/util/routines/RoutineRunner.h"

namespace RoutineExtensions {
namespace {

// Decides whether a routine started without an id is named after its method.
PerRun<bool> s_derivesIds;

// Gives null when there is no TimeManager; the routine then goes by the clock passed to its
// UpdateRoutine.
Ref<Clock> OrDefault(Ref<Clock> clock) {
    if (clock) return clock;
    const Ref<Managers::TimeManager> clocks = Managers::TimeManager::Instance();
    return clocks ? clocks->DefaultClock() : nullptr;
}

RoutineBody CoInvokeOn(YieldPtr (*wait)(float), std::function<void()> callback, float delaySeconds, bool isRepeating,
                       float repeatDelaySeconds) {
    co_yield wait(delaySeconds);
    callback();
    while (isRepeating) {
        co_yield wait(repeatDelaySeconds);
        callback();
    }
}

} // namespace

RoutineBody CoInvoke(std::function<void()> callback, float delaySeconds, bool isRepeating, float repeatDelaySeconds) {
    // Co::Wait is overloaded, and the parameter type of CoInvokeOn picks the version that takes
    // seconds.
    return CoInvokeOn(Co::Wait, std::move(callback), delaySeconds, isRepeating, repeatDelaySeconds);
}

RoutineBody CoInvokeRealtime(std::function<void()> callback, float delaySeconds, bool isRepeating,
                             float repeatDelaySeconds) {
    return CoInvokeOn(Co::WaitRealtime, std::move(callback), delaySeconds, isRepeating, repeatDelaySeconds);
}

void SetDerivesIds(bool derivesIds) {
    *s_derivesIds = derivesIds;
}

ClockRoutinePtr RunRoutine(Ref<SceneObject> host, RoutineBody body, Ref<Clock> clock, std::string id) {
    // Has to come before the body is moved into the routine below.
    if (id.empty() && *s_derivesIds) id = body.MethodId();
    const Ref<RoutineRunner> runner = RoutineRunner::Instance();
    if (!runner) return nullptr;
    // The runner's current routine becomes the parent, which links the two in an error's trace.
    const auto routine =
        std::make_shared<ClockRoutine>(std::move(host), std::move(body), clock, runner->Current(), std::move(id));
    runner->Run(routine);
    return routine;
}

ClockRoutinePtr RunRoutine(Ref<SceneObject> host, RoutineBody body, std::string id) {
    return RunRoutine(std::move(host), std::move(body), OrDefault(nullptr), std::move(id));
}

bool StopRoutine(const Ref<SceneObject>& /*host*/, const ClockRoutinePtr& routine) {
    const Ref<RoutineRunner> runner = RoutineRunner::Instance();
    // The routine itself says what to stop, so the host is not needed.
    return runner && runner->Stop(routine);
}

bool StopRoutine(const Ref<SceneObject>& host, const std::string& id) {
    const Ref<RoutineRunner> runner = RoutineRunner::Instance();
    return runner && runner->Stop(host, id);
}

void StopAllRoutines(const Ref<SceneObject>& host, const std::string& id) {
    if (const Ref<RoutineRunner> runner = RoutineRunner::Instance()) runner->StopAll(host, id);
}

ClockRoutinePtr Invoke(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds, Ref<Clock> clock) {
    // The default is filled in here, because this RunRoutine takes a null clock as it is.
    return RunRoutine(std::move(host), CoInvoke(std::move(callback), delaySeconds, false, 0), OrDefault(clock));
}

ClockRoutinePtr InvokeRepeating(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds,
                                float repeatDelaySeconds, Ref<Clock> clock) {
    return RunRoutine(std::move(host), CoInvoke(std::move(callback), delaySeconds, true, repeatDelaySeconds),
                      OrDefault(clock));
}

ClockRoutinePtr InvokeRealtime(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds) {
    // The delay ignores the clock, but the routine still runs on the default one. While that is
    // paused, a callback that has come due waits until it goes on.
    return RunRoutine(std::move(host), CoInvokeRealtime(std::move(callback), delaySeconds, false, 0));
}

ClockRoutinePtr InvokeRepeatingRealtime(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds,
                                        float repeatDelaySeconds) {
    // Each repeat delay starts after the callback has returned, so a late call pushes back those
    // after it instead of being caught up.
    return RunRoutine(std::move(host), CoInvokeRealtime(std::move(callback), delaySeconds, true, repeatDelaySeconds));
}

} // namespace RoutineExtensions
