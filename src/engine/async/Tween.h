#pragma once

#include "engine/async/Ease.h"
#include "engine/async/Task.h"
#include "engine/base/Vector.h"

class Curve;
class Transform;

namespace detail {
class TweenRun;
}

// A scene object, or any of its components, as the thing to move.
struct TweenTarget {
    template <class Pointer>
        requires requires(const Pointer& pointer) { pointer->GetTransform(); }
    TweenTarget(const Pointer& target) : transform(target->GetTransform()) {}

    Transform* transform;
};

// A handle to a change over time, in game time unless told otherwise. A tween is under way from when it is made, takes
// its first step in the next routine phase, and ends with its owner or target. The handle is also its id: keep it to
// ask or cancel, or drop it. An empty handle is a tween that is not running.
class Tween {
public:
    Tween() = default;

    static Tween Value(const Owner& owner, float from, float to, float seconds,
                       std::function<void(float)> onUpdate = {});

    // For vectors and colours.
    template <class T, class F>
        requires(!std::is_arithmetic_v<T>)
    static Tween Value(const Owner& owner, T from, T to, float seconds, F onUpdate) {
        return Value(owner, 0, 1, seconds, [=](float k) mutable { onUpdate(from + (to - from) * k); });
    }

    static Tween DelayedCall(const Owner& owner, float seconds, std::function<void()> callback);

    // These start from what the target has when the tween starts, after any delay.
    static Tween Move(TweenTarget target, Vector3 to, float seconds);
    static Tween MoveX(TweenTarget target, float to, float seconds);
    static Tween MoveY(TweenTarget target, float to, float seconds);
    static Tween MoveLocal(TweenTarget target, Vector3 to, float seconds);
    static Tween MoveLocalX(TweenTarget target, float to, float seconds);
    static Tween MoveLocalY(TweenTarget target, float to, float seconds);
    static Tween Scale(TweenTarget target, Vector3 to, float seconds);
    static Tween Scale(TweenTarget target, float to, float seconds);
    static Tween ScaleX(TweenTarget target, float to, float seconds);
    static Tween ScaleY(TweenTarget target, float to, float seconds);
    // The local rotation, the shorter way round.
    static Tween Rotate(TweenTarget target, float toDegrees, float seconds);
    static Tween RotateBy(TweenTarget target, float degrees, float seconds);

    // Along cubic Bezier segments in world space, by length. Each segment is four points: start, two controls, end.
    // With `orient`, the target's x axis follows the path.
    static Tween MoveAlongPath(TweenTarget target, std::vector<Vector3> points, float seconds, bool orient = false);

    // For anything with `Alpha()` and `SetAlpha()`.
    template <class T>
    static Tween Alpha(Ref<T> target, float to, float seconds) {
        return Property(
            target, [target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, to,
            seconds);
    }

    static Tween Property(const Owner& owner, std::function<float()> read, std::function<void(float)> write, float to,
                          float seconds);

    Tween Ease(EaseFunction function) const;
    Tween Ease(EaseType type) const;
    Tween Ease(const Curve& curve) const;
    Tween Delay(float seconds) const;
    // Holds this tween until the other has completed; cancelling that one cancels this one.
    Tween After(const Tween& previous) const;
    Tween RealTime() const;
    // Plays `count` times in all; without a count, until it is cancelled.
    Tween Loop(int count = -1) const;
    // There and back, `count` times.
    Tween PingPong(int count = -1) const;

    // Callbacks add up. They end with the tween, so when they use an object other than its owner or target, name that
    // object with `EndWith`.
    Tween OnStart(std::function<void()> callback) const;
    // After each step: the value of a value tween, else the eased progress.
    Tween OnUpdate(std::function<void(float)> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    Tween EndWith(const Owner& owner) const;
    Tween AddTo(SubscriptionBag& bag) const { return EndWith(bag); }

    // Also while it is delayed or paused; no longer in its completion callbacks.
    bool IsRunning() const;
    bool IsPaused() const;
    void Pause() const;
    void Resume() const;
    // How fast its time passes; at 0 it starts and holds its first frame.
    Tween SetTimeFactor(float factor) const;
    // The time already passed stays, so the progress jumps.
    Tween SetDuration(float seconds) const;

    // Leaves the value where it is.
    void Cancel(bool callOnComplete = false) const;
    // Every tween made for this owner; those that move something belong to its scene object.
    static void CancelAll(const Owner& owner, bool callOnComplete = false);
    static bool IsTweening(const Owner& owner);

    operator Subscription() const;
    // One tick at the completion; a cancelled tween completes the stream without one.
    Observable<> AsObservable() const;
    // Throws `Cancelled` if the tween is.
    detail::StreamAwaiter<Unit> operator co_await() const;

private:
    using Step = std::function<void(float)>;

    explicit Tween(std::shared_ptr<detail::TweenRun> run) : m_run(std::move(run)) {}

    // `begin` runs when the tween starts, and gives the step that applies the eased progress.
    static Tween Make(const Owner& owner, float seconds, std::function<Step()> begin);
    static Tween MakeFor(TweenTarget target, float seconds, std::function<Step(Transform&)> begin);

    template <class F>
    Tween Configure(F change) const;

    std::shared_ptr<detail::TweenRun> m_run;
};
