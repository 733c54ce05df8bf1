#include "core/util/routines/Co.h"

#include "core/util/logging/Debug.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"

namespace {

class YieldWaitSeconds final : public Yield {
public:
    explicit YieldWaitSeconds(float seconds) : m_delay(seconds) {}

    void Update(const Clock& clock) override {
        m_delay -= clock.Dt();
        m_isFinished = m_delay <= 0;
    }

private:
    float m_delay;
};

class YieldWaitRoutines final : public Yield {
public:
    explicit YieldWaitRoutines(std::vector<ClockRoutinePtr> routines) : m_routines(std::move(routines)) {}

    void Update(const Clock& clock) override {
        bool allFinished = true;
        for (const ClockRoutinePtr& routine : m_routines) {
            if (!routine) {
                m_isFinished = true;
                return;
            }
            routine->Update(clock);
            allFinished = allFinished && routine->IsFinished();
        }
        m_isFinished = allFinished;
    }

private:
    std::vector<ClockRoutinePtr> m_routines;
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
        m_isFinished = m_condition();
        if (m_isFinished || !HasTimedOut()) return;
        if (m_onTimeout) m_onTimeout();
        m_isFinished = !m_waitForOperationEvenAfterTimeout;
    }

private:
    bool HasTimedOut() const {
        return m_timeout && static_cast<double>(Time::UtcMilliseconds() - m_startTime) / 1000 >= *m_timeout;
    }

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
    return WaitUntil([endTime = Time::UnscaledNow() + seconds] { return Time::UnscaledNow() >= endTime; });
}

YieldPtr Co::Wait(ClockRoutinePtr routine) {
    return Wait(std::vector{std::move(routine)});
}

YieldPtr Co::Wait(std::vector<ClockRoutinePtr> routines) {
    return std::make_shared<YieldWaitRoutines>(std::move(routines));
}

YieldPtr Co::Wait(std::shared_ptr<HttpTransfer> request, float timeout, std::function<void()> onTimeout,
                  bool keepWaiting) {
    auto reportTimeout = [onTimeout = std::move(onTimeout)] {
        try {
            if (onTimeout) onTimeout();
        } catch (const MissingReference& error) {
            Debug::LogError(error.what());
        }
    };
    return WaitUntil([request] { return !request || request->IsDone(); }, timeout, reportTimeout, keepWaiting);
}

YieldPtr Co::WaitUntil(std::function<bool()> condition, std::optional<float> timeout, std::function<void()> onTimeout,
                       bool keepWaiting) {
    return std::make_shared<YieldWaitUntil>(std::move(condition), timeout, std::move(onTimeout), keepWaiting);
}
