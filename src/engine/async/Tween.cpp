/*
 * Advances values over time, once per frame, for as long as their owners live. Making a tween puts
 * a run into one shared list; a frame hook steps that list, and a step waits out any hold, pause
 * or delay, starts the run, adds to its time, shows the eased progress and finally completes it.
 * Handles share the run, so options set through one act on the live tween until it completes or is
 * disposed. Callbacks may cancel or make tweens in the middle of this, so lists are copied before
 * they are walked and activity is tested again before calls.
 */
#include "engine/async/Tween.h"

#include "engine/base/Curve.h"
#include "engine/base/Guarded.h"
#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace detail {

class TweenRun final : public Activity {
public:
    struct Callbacks {
        std::function<std::function<void(float)>()> begin;
        std::function<void(float)> apply;
        std::function<float(float)> ease = Ease::Linear;
        std::vector<std::function<void()>> onStart;
        std::vector<std::function<void(float)>> onUpdate;
        std::vector<std::function<void()>> onComplete;
    };

    // False as soon as completion begins, so a completion callback that cancels or configures its
    // own tween changes nothing.
    bool IsRunning() const { return IsActive() && !m_completing; }

    // The order of the tests matters: a held or paused tween does not use up its delay either.
    // With a duration, a frame without time is skipped before the start; with a duration of 0 and
    // no delay left, the tween starts and completes even while game time stands still.
    void Step() {
        if (!IsRunning() || paused || held) return;
        const float delta = realTime ? Time::UnscaledDelta() : Time::Delta();
        if (delta <= 0 && duration > 0) return;
        // The delay ignores `timeFactor`, and its overshoot is not carried over: with 0.05 s left
        // and a step of 0.1 s, the tween starts in the following frame, counting from 0.
        if (delay > Tolerance) {
            delay -= delta;
            return;
        }
        // A callback may cancel the tween, which lets go of the callbacks.
        const std::shared_ptr<Callbacks> own = callbacks;
        if (!std::exchange(m_started, true)) Begin(*own);
        m_elapsed += delta * timeFactor;
        // A negative `passes` never finishes. Otherwise the end is `duration` times `passes`, so
        // 0.5 s with 3 passes ends at 1.5 s.
        const bool finished = passes >= 0 && m_elapsed + Tolerance >= duration * static_cast<float>(passes);
        Show(*own, own->ease(finished ? EndProgress() : Progress()));
        if (finished) Complete();
    }

    // Reached from the last step and from `Cancel(true)`. The flag is set before the callbacks
    // run, which stops a second entry and makes `Release` report a completion instead of a
    // cancellation.
    void Complete() {
        if (!IsRunning()) return;
        m_completing = true;
        try {
            CallWhileActive(callbacks->onComplete);
        } catch (...) {
            // An exception stops here so that `Dispose` still follows and whoever waits on the
            // outcome sees the tween complete.
            LogCurrentException("the completion of a tween");
        }
        Dispose();
    }

    Owner subject;
    // Shared so that a step can keep its own reference while `Release` drops this one.
    std::shared_ptr<Callbacks> callbacks = std::make_shared<Callbacks>();
    Broadcaster outcome{1, BoxValue<Unit>};
    float from = 0;
    float to = 1;
    float duration = 0;
    float delay = 0;
    float timeFactor = 1;
    // Each pass lasts `duration`; a negative count means endless.
    int passes = 1;
    bool pingPong = false;
    bool realTime = false;
    bool paused = false;
    bool held = false;

private:
    // Absorbs rounding in summed frame times: at 0.999995 s, a tween of 1 s counts as finished
    // instead of needing another frame.
    static constexpr float Tolerance = 1e-5f;

    // Takes a copy, because a callback may add another.
    template <class... Args>
    void CallWhileActive(std::vector<std::function<void(Args...)>> list, Args... args) const {
        // Activity is tested before each call, so a callback that ends the tween also silences
        // those after it.
        for (const auto& callback : list) {
            if (IsActive()) callback(args...);
        }
    }

    // The start callbacks come first, so a value they set on the target is what `begin` then reads
    // as the starting point. It runs once, and later passes repeat from that same start.
    void Begin(Callbacks& own) const {
        CallWhileActive(own.onStart);
        if (own.begin && IsActive()) own.apply = own.begin();
    }

    void Show(const Callbacks& own, float eased) const {
        if (own.apply && IsActive()) own.apply(eased);
        // An eased progress of exactly 1 gives `to` itself, without the rounding of the sum. An
        // ease that goes past 1 goes past `to` as well.
        CallWhileActive(own.onUpdate, eased == 1 ? to : from + (to - from) * eased);
    }

    // There and back ends where it began, at 0.
    float EndProgress() const { return pingPong ? 0 : 1; }

    // At position 2.25 a loop gives 0.25. Going there and back, 0.25 gives 0.25 and 1.25 gives
    // 0.75, on the way back. A plain loop that lands exactly on the end of a middle pass gives 0,
    // the start of the next; the closing 1 comes from `EndProgress`.
    float Progress() const {
        if (duration <= 0) return EndProgress();
        const double position = m_elapsed / duration;
        if (!pingPong) return static_cast<float>(std::fmod(position, 1));
        return static_cast<float>(1 - std::abs(std::fmod(position, 2) - 1));
    }

    // Letting go of the callbacks first frees what they captured, even while handles still keep
    // the run. The outcome then gets either `Cancelled` or one tick and a completion.
    void Release() override {
        callbacks.reset();
        Guarded("the end of a tween", [this] {
            if (!m_completing) return outcome.Fail(StreamError::Cancellation());
            const Unit tick;
            outcome.Emit(&tick);
            outcome.Complete();
        });
    }

    double m_elapsed = 0;
    bool m_started = false;
    bool m_completing = false;
};

} // namespace detail

namespace {

using detail::TweenRun;

// Holds a share of each run, so a tween goes on after its handle is dropped. A cancelled run stays
// listed until the next pass removes it.
PerRun<std::vector<std::shared_ptr<TweenRun>>> s_tweens;

void StepTweens() {
    // Walks a copy, because a step may make a tween and so grow the list; the new one gets its
    // first step in the next pass.
    for (const auto& tween : std::vector(*s_tweens)) {
        try {
            tween->Step();
        } catch (...) {
            LogCurrentException("a tween");
            // A tween that throws is cancelled, and the others still get their step.
            tween->Dispose();
        }
    }
    std::erase_if(*s_tweens, [](const auto& tween) { return tween->IsDisposed(); });
}

// After the routines, so that a tween which one of them makes shows in the same frame.
const FrameHook s_step(FramePhase::Routines, StepTweens, 1);

} // namespace

// Every option goes through here: on an empty handle or a finished tween it does nothing, and the
// handle comes back either way so that calls can be chained.
template <class F>
Tween Tween::Configure(F change) const {
    if (IsRunning()) change(*m_run);
    return *this;
}

// The owner is stored as `subject` for `CancelAll` and `IsTweening`, apart from ending the tween.
// Owners added later with `EndWith` are not found by those two.
Tween Tween::Make(const Owner& owner, float seconds, std::function<Step()> begin) {
    const auto run = std::make_shared<TweenRun>();
    run->subject = owner;
    run->duration = seconds;
    run->callbacks->begin = std::move(begin);
    run->EndWith(owner);
    s_tweens->push_back(run);
    return Tween(run);
}

Tween Tween::Value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> onUpdate) {
    const Tween tween = Make(owner, seconds, {});
    tween.m_run->from = from;
    tween.m_run->to = to;
    return tween.OnUpdate(std::move(onUpdate));
}

// The time is the duration, not the delay, so `SetTimeFactor` affects it and `Delay` comes on top.
// With `Loop(3)` the callback still comes once, after three times the time.
Tween Tween::DelayedCall(const Owner& owner, float seconds, std::function<void()> callback) {
    return Make(owner, seconds, {}).OnComplete(std::move(callback));
}

Tween Tween::Property(const Owner& owner, std::function<float()> read, std::function<void(float)> write, float to,
                      float seconds) {
    // The outer function runs at the start of the tween and calls `read` there; the inner one runs
    // in each step. Unclamped interpolation lets an ease overshoot, while a progress of 1 writes
    // exactly `to`.
    return Make(owner, seconds, [=]() -> Step {
        return [write, to, from = read()](float k) { write(k == 1 ? to : Math::LerpUnclamped(from, to, k)); };
    });
}

Tween Tween::Ease(EaseFunction function) const {
    return Configure([&](TweenRun& run) { run.callbacks->ease = function; });
}

Tween Tween::Ease(EaseType type) const {
    return Ease(EaseFunctionOf(type));
}

Tween Tween::Ease(const Curve& curve) const {
    // The curve is copied into the ease, so the caller's may go away.
    return Configure([&](TweenRun& run) { run.callbacks->ease = [curve](float k) { return curve.Evaluate(k); }; });
}

// Replaces an earlier delay. Set on a tween that has already started, it halts the progress for
// that long.
Tween Tween::Delay(float seconds) const {
    return Configure([&](TweenRun& run) { run.delay = seconds; });
}

// The delay of this tween begins to count when the hold ends. The handlers may refer to `run`
// directly because the subscription belongs to it.
Tween Tween::After(const Tween& previous) const {
    if (!previous.m_run) return *this;
    return Configure([&](TweenRun& run) {
        run.held = true;
        previous.m_run->outcome.AsStream().Subscribe(
            run.AsOwner(), {}, [&run](const StreamError&) { run.Dispose(); }, [&run] { run.held = false; });
    });
}

Tween Tween::RealTime() const {
    return Configure([](TweenRun& run) { run.realTime = true; });
}

Tween Tween::Loop(int count) const {
    return Configure([&](TweenRun& run) { run.passes = count; });
}

Tween Tween::PingPong(int count) const {
    // Two passes make one round: a count of 3 gives 6 passes, and the default of -1 gives -2,
    // which is still endless.
    return Loop(2 * count).Configure([](TweenRun& run) { run.pingPong = true; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (!callback) return *this;
    return Configure([&](TweenRun& run) { run.callbacks->onStart.push_back(std::move(callback)); });
}

Tween Tween::OnUpdate(std::function<void(float)> callback) const {
    if (!callback) return *this;
    return Configure([&](TweenRun& run) { run.callbacks->onUpdate.push_back(std::move(callback)); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (!callback) return *this;
    return Configure([&](TweenRun& run) { run.callbacks->onComplete.push_back(std::move(callback)); });
}

Tween Tween::EndWith(const Owner& owner) const {
    return Configure([&](TweenRun& run) { run.EndWith(owner); });
}

bool Tween::IsRunning() const {
    return m_run && m_run->IsRunning();
}

bool Tween::IsPaused() const {
    return IsRunning() && m_run->paused;
}

void Tween::Pause() const {
    Configure([](TweenRun& run) { run.paused = true; });
}

void Tween::Resume() const {
    Configure([](TweenRun& run) { run.paused = false; });
}

Tween Tween::SetTimeFactor(float factor) const {
    return Configure([&](TweenRun& run) { run.timeFactor = factor; });
}

// After 1 s of 2 s, a new duration of 4 s takes the progress from 0.5 to 0.25.
Tween Tween::SetDuration(float seconds) const {
    return Configure([&](TweenRun& run) { run.duration = seconds; });
}

// With `callOnComplete` the outcome is a normal completion, so tweens held by `After` are
// released; without it they are cancelled too. Neither way applies the end value.
void Tween::Cancel(bool callOnComplete) const {
    if (!IsRunning()) return;
    // A completion callback may overwrite this handle.
    const std::shared_ptr<TweenRun> run = m_run;
    if (callOnComplete) {
        run->Complete();
    } else {
        run->Dispose();
    }
}

void Tween::CancelAll(const Owner& owner, bool callOnComplete) {
    // A copy again, since completion callbacks may make tweens; those made during this call are
    // not cancelled by it.
    for (const auto& run : std::vector(*s_tweens)) {
        if (run->subject == owner) Tween(run).Cancel(callOnComplete);
    }
}

bool Tween::IsTweening(const Owner& owner) {
    return std::ranges::any_of(*s_tweens, [&](const auto& run) { return run->subject == owner && run->IsRunning(); });
}

Tween::operator Subscription() const {
    return Subscription(m_run);
}

Observable<> Tween::AsObservable() const {
    return m_run ? Observable<>(detail::IgnoreCancellation(m_run->outcome.AsStream())) : Observable<>();
}

// Awaits the raw outcome, where `AsObservable` filters the cancellation out.
detail::StreamAwaiter<Unit> Tween::operator co_await() const {
    return detail::StreamAwaiter<Unit>(m_run ? m_run->outcome.AsStream() : detail::Stream());
}
