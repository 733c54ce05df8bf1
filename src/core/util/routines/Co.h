#pragma once

#include "core/util/routines/ClockRoutine.h"
#include "engine/scene/Time.h"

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

namespace detail {
// Wall-clock seconds since `startTime` (UTC milliseconds): pauses and time scale do not touch a time-out.
inline double SecondsSince(std::int64_t startTime) {
    return static_cast<double>(Time::UtcMilliseconds() - startTime) / 1000;
}
} // namespace detail

// Until an asset load or a scene load is done, or its time-out has come.
template <class Operation>
class YieldWaitAsyncOperation final : public Yield {
public:
    explicit YieldWaitAsyncOperation(Operation operation) : m_operation(std::move(operation)) {}
    YieldWaitAsyncOperation(Operation operation, float timeout, std::function<void()> onTimeout, bool keepWaiting)
        : m_operation(std::move(operation)),
          m_timeout(timeout),
          m_hasTimeout(true),
          m_onTimeout(std::move(onTimeout)),
          m_waitForOperationEvenAfterTimeout(keepWaiting) {}

    void Update(const Clock&) override {
        m_isFinished = m_operation.IsDone();
        if (m_isFinished || !m_hasTimeout || detail::SecondsSince(m_startTime) < m_timeout) return;
        if (m_onTimeout) m_onTimeout();
        m_isFinished = !m_waitForOperationEvenAfterTimeout;
    }

private:
    Operation m_operation;
    float m_timeout = 0;
    bool m_hasTimeout = false;
    std::int64_t m_startTime = Time::UtcMilliseconds();
    std::function<void()> m_onTimeout;
    bool m_waitForOperationEvenAfterTimeout = false;
};

// Until the player has stopped playing.
template <class Player>
class YieldWaitAnimation final : public Yield {
public:
    explicit YieldWaitAnimation(Ref<Player> animation) : m_animation(std::move(animation)) {}

    void Update(const Clock&) override { m_isFinished = !m_animation->IsPlaying(); }

private:
    Ref<Player> m_animation;
};

// An asset load or a scene load.
template <class Operation>
    requires requires(const Operation& operation) { operation.IsDone(); }
YieldPtr Wait(Operation operation, std::optional<float> timeout = {}, std::function<void()> onTimeout = {},
              bool keepWaiting = false) {
    if (!timeout) return std::make_shared<YieldWaitAsyncOperation<Operation>>(std::move(operation));
    return std::make_shared<YieldWaitAsyncOperation<Operation>>(std::move(operation), *timeout, std::move(onTimeout),
                                                                keepWaiting);
}

template <class Player>
    requires requires(const Player& player) { player.IsPlaying(); }
YieldPtr Wait(Ref<Player> animation) {
    return std::make_shared<YieldWaitAnimation<Player>>(std::move(animation));
}

} // namespace Co
