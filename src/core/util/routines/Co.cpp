/*
 * Implements the steps that a clock routine waits on. Each factory at the end wraps its arguments
 * in a Yield subclass, whose Update the waiting routine calls until m_isFinished is set. Plain
 * waits count by the clock's Dt or by unscaled time, while time-outs count wall-clock time.
 * Waiting on another routine only watches it and does not advance its body.
 */
#include "core/util/routines/Co.h"

#include "core/util/logging/Debug.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"

namespace {

class YieldWaitSeconds final : public Yield {
public:
    explicit YieldWaitSeconds(float seconds) : m_delay(seconds) {}

    void Update(const Clock& clock) override {
        // Follows the routine's clock, so a slower clock stretches the wait. With 0.5 seconds and
        // a Dt of 0.2 it takes three updates, leaving 0.3, 0.1 and -0.1.
        m_delay -= clock.Dt();
        m_isFinished = m_delay <= 0;
    }

private:
    float m_delay;
};

class YieldWaitRealtimeSeconds final : public Yield {
public:
    // The end is fixed when the step is made, not at its first update.
    explicit YieldWaitRealtimeSeconds(float seconds) : m_endTime(Time::UnscaledNow() + seconds) {}

    void Update(const Clock&) override { m_isFinished = Time::UnscaledNow() >= m_endTime; }

private:
    double m_endTime;
};

class YieldWaitRoutine final : public Yield {
public:
    explicit YieldWaitRoutine(ClockRoutinePtr routine) : m_routine(std::move(routine)) {}

    void Update(const Clock& clock) override {
        // RunRoutine returns null when there is no runner, and then there is nothing to wait for.
        if (!m_routine) {
            m_isFinished = true;
            return;
        }
        const Ref<Clock> own = m_routine->GetClock();
        // Only checks whether the host is gone, so a routine that others wait for does not run
        // faster.
        m_routine->Update(own ? *own : clock);
        m_isFinished = m_routine->IsFinished();
    }

private:
    ClockRoutinePtr m_routine;
};

class YieldWaitRoutines final : public Yield {
public:
    explicit YieldWaitRoutines(std::vector<ClockRoutinePtr> routines) : m_routines(std::move(routines)) {}

    void Update(const Clock& clock) override {
        // Routines after an unfinished one are still updated, so a lost host is noticed in them
        // too. An empty list finishes at its first update.
        bool allFinished = true;
        for (const ClockRoutinePtr& routine : m_routines) {
            if (!routine) {
                m_isFinished = true;
                return;
            }
            const Ref<Clock> own = routine->GetClock();
            routine->Update(own ? *own : clock);
            allFinished = allFinished && routine->IsFinished();
        }
        m_isFinished = allFinished;
    }

private:
    std::vector<ClockRoutinePtr> m_routines;
};

class YieldWaitWebRequest final : public Yield {
public:
    YieldWaitWebRequest(std::shared_ptr<HttpTransfer> request, float timeout, std::function<void()> onTimeout,
                        bool keepWaiting)
        : m_request(std::move(request)),
          m_timeout(timeout),
          m_onTimeout(std::move(onTimeout)),
          m_waitForOperationEvenAfterTimeout(keepWaiting) {}

    void Update(const Clock&) override {
        try {
            m_isFinished = !m_request || m_request->IsDone();
        } catch (const MissingReference&) {
            // A request that has gone away cannot complete any more, so the wait ends instead of
            // throwing into the routine.
            m_isFinished = true;
        }
        // Completion is checked first, so a request that is done by the update in which its time
        // runs out does not trigger the callback.
        if (m_isFinished || Co::detail::SecondsSince(m_startTime) < m_timeout) return;
        try {
            if (m_onTimeout) m_onTimeout();
        } catch (const MissingReference& error) {
            // Absorbed so that the keepWaiting choice below still applies. Any other exception
            // reaches ClockRoutine, which logs it and ends the routine.
            Debug::LogError(error.what());
        }
        m_isFinished = !m_waitForOperationEvenAfterTimeout;
    }

private:
    // Shared, so the transfer object stays alive while a routine waits on it.
    std::shared_ptr<HttpTransfer> m_request;
    float m_timeout;
    std::function<void()> m_onTimeout;
    bool m_waitForOperationEvenAfterTimeout;
    std::int64_t m_startTime = Time::UtcMilliseconds();
};

class YieldWaitUntil final : public Yield {
public:
    YieldWaitUntil(std::function<bool()> condition, std::optional<float> timeout, std::function<void()> onTimeout,
                   bool keepWaiting)
        : m_condition(std::move(condition)),
          m_timeout(timeout),
          m_onTimeout(std::move(onTimeout)),
          m_waitForOperationEvenAfterTimeout(keepWaiting) {}

    void Update(const Clock&) override {
        // The condition is required: an empty std::function throws here, which ends the routine.
        m_isFinished = m_condition();
        if (m_isFinished || !HasTimedOut()) return;
        if (m_onTimeout) m_onTimeout();
        m_isFinished = !m_waitForOperationEvenAfterTimeout;
    }

private:
    // Without a time-out this stays false, and only the condition can end the wait. A time-out of
    // 0 is due at the first update, after the condition has had one look.
    bool HasTimedOut() const { return m_timeout && Co::detail::SecondsSince(m_startTime) >= *m_timeout; }

    std::function<bool()> m_condition;
    std::optional<float> m_timeout;
    std::function<void()> m_onTimeout;
    bool m_waitForOperationEvenAfterTimeout;
    std::int64_t m_startTime = Time::UtcMilliseconds();
};

} // namespace

YieldPtr Co::Wait(float seconds) {
    return std::make_shared<YieldWaitSeconds>(seconds);
}

YieldPtr Co::WaitRealtime(float seconds) {
    return std::make_shared<YieldWaitRealtimeSeconds>(seconds);
}

YieldPtr Co::Wait(ClockRoutinePtr routine) {
    return std::make_shared<YieldWaitRoutine>(std::move(routine));
}

YieldPtr Co::Wait(std::vector<ClockRoutinePtr> routines) {
    return std::make_shared<YieldWaitRoutines>(std::move(routines));
}

YieldPtr Co::Wait(std::shared_ptr<HttpTransfer> request, float timeout, std::function<void()> onTimeout,
                  bool keepWaiting) {
    return std::make_shared<YieldWaitWebRequest>(std::move(request), timeout, std::move(onTimeout), keepWaiting);
}

YieldPtr Co::WaitUntil(std::function<bool()> condition, std::optional<float> timeout, std::function<void()> onTimeout,
                       bool keepWaiting) {
    // The optional is passed on as it is, because no time-out differs from a time-out of 0.
    return std::make_shared<YieldWaitUntil>(std::move(condition), timeout, std::move(onTimeout), keepWaiting);
}
