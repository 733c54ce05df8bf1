/*
 * Calls back once when a given moment has come. Scheduling turns a wait into a pending entry in
 * one of three queues, chosen by its kind, and a frame hook for each queue polls its entries in
 * the matching phase. An entry that is over is disposed first, then calls back, and is removed at
 * the end of the pass.
 */
#include "engine/async/Wait.h"

#include "engine/async/Streams.h"
#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <utility>

namespace {

// Frame times are rounded; without this, half a second could take 31 frames at 60 a second.
constexpr double Tolerance = 1e-5;

class PendingWait final : public detail::Activity {
public:
    PendingWait(const Wait& wait, std::function<void()> callback)
        : m_wait(wait), m_callback(std::move(callback)), m_startFrame(Time::FrameCount()) {
        // Turns the span into a deadline: 2.5 s asked for at 100 becomes 102.5. For game seconds
        // and frames, `amount` stays what is left and is counted down.
        if (m_wait.kind == Wait::Kind::RealSeconds) m_wait.amount += Time::RealNow();
    }

    void Poll() {
        if (!IsActive() || !IsOver()) return;
        // The callback is taken out before `Dispose`, which would clear it. Being disposed
        // already, the wait cannot fire again, whatever the callback does. It may also be empty
        // here, if the condition itself ended the wait.
        const auto callback = std::exchange(m_callback, nullptr);
        Dispose();
        if (callback) callback();
    }

private:
    // Counts down as it tests, so it must run once per frame. The frame of scheduling is not
    // counted: `Frames(1)` made in frame 10 is over in frame 11, and so is `Frames(0)`.
    bool IsOver() {
        const bool laterFrame = Time::FrameCount() > m_startFrame;
        switch (m_wait.kind) {
            case Wait::Kind::Seconds: return laterFrame && (m_wait.amount -= Time::Delta()) <= Tolerance;
            case Wait::Kind::RealSeconds: return laterFrame && Time::RealNow() + Tolerance >= m_wait.amount;
            case Wait::Kind::Frames: return laterFrame && --m_wait.amount <= 0;
            // Has no test for a later frame, so a condition that holds can end the wait in the
            // frame in which it was scheduled.
            case Wait::Kind::Condition: return m_wait.condition();
            case Wait::Kind::FixedStep:
            // The pass of their own queue is the moment itself, so there is nothing left to test.
            case Wait::Kind::EndOfFrame: return true;
        }
        return true;
    }

    // Frees what the callback captured at once, though a cancelled wait stays queued until the
    // next pass.
    void Release() override { m_callback = nullptr; }

    Wait m_wait;
    std::function<void()> m_callback;
    int m_startFrame;
};

// The waits of one frame phase. Those added during a pass are first looked at by the next.
class WaitQueue {
public:
    ~WaitQueue() {
        // Emptied before the walk, so that disposing cannot alter the list being walked. The
        // callbacks are dropped without being called.
        for (const auto& wait : std::exchange(m_waits, {})) {
            wait->Dispose();
        }
    }

    void Add(std::shared_ptr<PendingWait> wait) { m_waits.push_back(std::move(wait)); }

    void RunPass() {
        // Callbacks may add waits, which can move the vector's storage, hence the index; the
        // reference below is to the wait itself, which stays put. The count is fixed beforehand,
        // or an end-of-frame wait that schedules another would keep the pass going forever.
        for (std::size_t index = 0, count = m_waits.size(); index < count; ++index) {
            PendingWait& wait = *m_waits[index];
            try {
                wait.Poll();
            } catch (...) {
                LogCurrentException("a timer");
                // Needed when a condition throws: the wait would otherwise stay and throw again
                // each frame. After a throwing callback it is disposed already.
                wait.Dispose();
            }
        }
        std::erase_if(m_waits, [](const auto& wait) { return wait->IsDisposed(); });
    }

private:
    std::vector<std::shared_ptr<PendingWait>> m_waits;
};

PerRun<WaitQueue> s_frameWaits;
PerRun<WaitQueue> s_fixedStepWaits;
PerRun<WaitQueue> s_endOfFrameWaits;

const FrameHook s_frameHook(FramePhase::Routines, [] { s_frameWaits->RunPass(); });
const FrameHook s_fixedStepHook(FramePhase::FixedRoutines, [] { s_fixedStepWaits->RunPass(); });
const FrameHook s_endOfFrameHook(FramePhase::EndOfFrame, [] { s_endOfFrameWaits->RunPass(); });

// Real time, frames and conditions share the queue of game seconds, polled in the routine phase.
WaitQueue& QueueFor(Wait::Kind kind) {
    if (kind == Wait::Kind::FixedStep) return *s_fixedStepWaits;
    return kind == Wait::Kind::EndOfFrame ? *s_endOfFrameWaits : *s_frameWaits;
}

} // namespace

Subscription Wait::Schedule(std::function<void()> callback) const {
    // The pending wait counts on its own copy, so one `Wait` value can be scheduled many times.
    const auto pending = std::make_shared<PendingWait>(*this, std::move(callback));
    QueueFor(kind).Add(pending);
    return Subscription(pending);
}

Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds, {}};
}

Wait Seconds(TimeSpan span) {
    return Seconds(span.TotalSeconds());
}

Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds, {}};
}

Wait RealSeconds(TimeSpan span) {
    return RealSeconds(span.TotalSeconds());
}

Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count), {}};
}

Wait NextFrame() {
    return Frames(1);
}

Wait FixedStep() {
    return {Wait::Kind::FixedStep, 0, {}};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, {}};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Subscription After(const Owner& owner, const Wait& wait, std::function<void()> callback) {
    return wait.Schedule(std::move(callback)).EndWith(owner);
}

Subscription Every(const Owner& owner, const Wait& wait, std::function<void()> callback) {
    return Streams::Interval(wait).Subscribe(owner, std::move(callback));
}
