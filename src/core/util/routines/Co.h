#pragma once

#include "core/util/routines/ClockRoutine.h"

#include <functional>
#include <optional>

class HttpTransfer;

// Makes the steps that a clock routine waits on. Time-outs are seconds of the wall clock from when the step is made.
// With `keepWaiting`, a time-out does not end the wait, and its callback comes at every update from then on.
namespace Co {

// Seconds of the routine's clock.
YieldPtr Wait(float seconds);
YieldPtr WaitRealtime(float seconds);
YieldPtr Wait(ClockRoutinePtr routine);
// An empty entry ends the wait at once.
YieldPtr Wait(std::vector<ClockRoutinePtr> routines);
YieldPtr Wait(std::shared_ptr<HttpTransfer> request, float timeout = 10, std::function<void()> onTimeout = {},
              bool keepWaiting = false);
YieldPtr WaitUntil(std::function<bool()> condition, std::optional<float> timeout = {},
                   std::function<void()> onTimeout = {}, bool keepWaiting = false);

// An asset load or a scene load.
template <class Operation>
    requires requires(const Operation& operation) { operation.IsDone(); }
YieldPtr Wait(Operation operation, std::optional<float> timeout = {}, std::function<void()> onTimeout = {},
              bool keepWaiting = false) {
    return WaitUntil([operation] { return operation.IsDone(); }, timeout, std::move(onTimeout), keepWaiting);
}

template <class Player>
    requires requires(const Player& player) { player.IsPlaying(); }
YieldPtr Wait(Ref<Player> animation) {
    return WaitUntil([animation] { return !animation->IsPlaying(); });
}

} // namespace Co
