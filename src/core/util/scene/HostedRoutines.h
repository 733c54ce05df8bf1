#pragma once

#include "core/util/routines/RoutineExtensions.h"

// Both run on the default clock, for as long as the host exists.
namespace SceneObjectExtensions {

inline ClockRoutinePtr RunGameRoutine(Ref<SceneObject> host, RoutineBody steps, std::string id = {}) {
    return RoutineExtensions::RunRoutine(std::move(host), std::move(steps), std::move(id));
}

inline ClockRoutinePtr RunNetworkRoutine(Ref<SceneObject> host, RoutineBody steps, std::string id = {}) {
    return RunGameRoutine(std::move(host), std::move(steps), std::move(id));
}

} // namespace SceneObjectExtensions
