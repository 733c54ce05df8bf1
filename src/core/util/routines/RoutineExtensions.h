#pragma once

#include "core/util/routines/Co.h"

// Starts and stops clock routines on a host object. While the app is quitting there is no runner: nothing starts, and
// the result is empty. A body or callback may only use what lives as long as the host.
namespace RoutineExtensions {

using Clock = Yield::Clock;

// Builds with cheats turn this on: a routine without an id is then named "Class.Method" after its body.
void SetDerivesIds(bool derivesIds);

ClockRoutinePtr RunRoutine(Ref<SceneObject> host, RoutineBody body, Ref<Clock> clock, std::string id = {});
// On the default clock.
ClockRoutinePtr RunRoutine(Ref<SceneObject> host, RoutineBody body, std::string id = {});

bool StopRoutine(const Ref<SceneObject>& host, const ClockRoutinePtr& routine);
bool StopRoutine(const Ref<SceneObject>& host, const std::string& id);
void StopAllRoutines(const Ref<SceneObject>& host, const std::string& id = {});

// The callback never comes inside the call.
ClockRoutinePtr Invoke(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds = 0,
                       Ref<Clock> clock = {});
ClockRoutinePtr InvokeRepeating(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds,
                                float repeatDelaySeconds, Ref<Clock> clock = {});
ClockRoutinePtr InvokeRealtime(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds);
ClockRoutinePtr InvokeRepeatingRealtime(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds,
                                        float repeatDelaySeconds);

// Waits `delaySeconds` of the routine's clock, then calls back; repeating, again every `repeatDelaySeconds`.
RoutineBody CoInvoke(std::function<void()> callback, float delaySeconds, bool isRepeating, float repeatDelaySeconds);
// The same in unscaled time.
RoutineBody CoInvokeRealtime(std::function<void()> callback, float delaySeconds, bool isRepeating,
                             float repeatDelaySeconds);

} // namespace RoutineExtensions
