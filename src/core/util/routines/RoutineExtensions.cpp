#include "core/util/routines/RoutineExtensions.h"

#include "core/util/routines/RoutineRunner.h"

namespace RoutineExtensions {
namespace {

PerRun<bool> s_derivesIds;

Ref<Clock> OrDefault(Ref<Clock> clock) {
    if (clock) return clock;
    const Ref<Managers::TimeManager> clocks = Managers::TimeManager::Instance();
    return clocks ? clocks->DefaultClock() : nullptr;
}

RoutineBody CoInvoke(std::function<void()> callback, YieldPtr (*wait)(float), float delaySeconds,
                     std::optional<float> repeatDelaySeconds) {
    co_yield wait(delaySeconds);
    callback();
    while (repeatDelaySeconds) {
        co_yield wait(*repeatDelaySeconds);
        callback();
    }
}

} // namespace

void SetDerivesIds(bool derivesIds) {
    *s_derivesIds = derivesIds;
}

ClockRoutinePtr RunRoutine(Ref<SceneObject> host, RoutineBody body, Ref<Clock> clock, std::string id) {
    if (id.empty() && *s_derivesIds) id = body.MethodId();
    const Ref<RoutineRunner> runner = RoutineRunner::Instance();
    if (!runner) return nullptr;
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
    return RunRoutine(std::move(host), CoInvoke(std::move(callback), Co::Wait, delaySeconds, {}), OrDefault(clock));
}

ClockRoutinePtr InvokeRepeating(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds,
                                float repeatDelaySeconds, Ref<Clock> clock) {
    return RunRoutine(std::move(host), CoInvoke(std::move(callback), Co::Wait, delaySeconds, repeatDelaySeconds),
                      OrDefault(clock));
}

ClockRoutinePtr InvokeRealtime(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds) {
    return RunRoutine(std::move(host), CoInvoke(std::move(callback), Co::WaitRealtime, delaySeconds, {}));
}

ClockRoutinePtr InvokeRepeatingRealtime(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds,
                                        float repeatDelaySeconds) {
    return RunRoutine(std::move(host),
                      CoInvoke(std::move(callback), Co::WaitRealtime, delaySeconds, repeatDelaySeconds));
}

} // namespace RoutineExtensions
