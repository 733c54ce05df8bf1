/*
 * Builds every animation from one sweep, which samples a clock each frame until the duration has
 * passed. A pass is one sweep forward, and one back for a ping-pong, followed by the completion
 * callback; the public functions choose the clock and repeat passes. Progress comes from elapsed
 * time and not from counted frames, so a slow frame skips values but does not lengthen the sweep.
 */
#include "ui/animation/SimpleTween.h"

#include "engine/base/Math.h"
#include "engine/scene/Time.h"

namespace SimpleTween {

namespace {

enum class Way { Forward, Back };

// The callbacks come by value because the routine lives on across its waits, when a caller's
// temporaries are gone.
Routine Sweep(float duration, OnTween onTween, Easing easing, double (*now)(), Way way) {
    const double start = now();
    // With a duration of 0 the body never runs, which also keeps the division below away from
    // zero; only the end value is given.
    while (now() < start + duration) {
        const float progress = static_cast<float>(now() - start) / duration;
        const float eased = easing ? easing(progress) : progress;
        // The way back mirrors the eased value: 0.25 forward becomes 0.75. The clamp cuts off
        // easings that overshoot, so 1.1 arrives as 1.
        onTween(Math::Clamp01(way == Way::Forward ? eased : 1 - eased));
        co_await NextFrame();
    }
    // The loop ends once the time is up, usually without having hit the end value, so it is given
    // here.
    onTween(way == Way::Forward ? 1 : 0);
}

Routine Pass(float duration, OnTween onTween, Easing easing, std::function<void()> onComplete, double (*now)(),
             bool pingPong) {
    co_await Sweep(duration, onTween, easing, now, Way::Forward);
    if (pingPong) {
        co_await Sweep(duration, onTween, easing, now, Way::Back);
    }
    if (onComplete) {
        onComplete();
    }
}

} // namespace

Routine TweenInternal(float duration, OnTween onTween, Easing easing, std::function<void()> onComplete) {
    return Pass(duration, std::move(onTween), std::move(easing), std::move(onComplete), &Time::Now, false);
}

Routine TweenPingPongInternal(float duration, OnTween onTween, Easing easing, std::function<void()> onComplete) {
    return Pass(duration, std::move(onTween), std::move(easing), std::move(onComplete), &Time::Now, true);
}

Routine TweenInternalUnscaled(float duration, OnTween onTween, Easing easing, std::function<void()> onComplete) {
    return Pass(duration, std::move(onTween), std::move(easing), std::move(onComplete), &Time::UnscaledNow, false);
}

Routine Tween(float duration, OnTween onTween, Easing easing, std::function<void()> onComplete, TweenMode mode,
              bool loop) {
    do {
        // Remembered to tell whether a pass took any frame at all. The callbacks below are copied
        // and not moved, as the next round needs them again.
        const int firstFrame = Time::FrameCount();
        switch (mode) {
            case TweenMode::Normal: co_await TweenInternal(duration, onTween, easing, onComplete); break;
            case TweenMode::PingPong: co_await TweenPingPongInternal(duration, onTween, easing, onComplete); break;
            case TweenMode::UnscaleTime: co_await TweenInternalUnscaled(duration, onTween, easing, onComplete); break;
        }
        // A looping pass of no length ends in the frame it began; without this wait the loop would
        // spin within that frame for ever.
        if (loop && Time::FrameCount() == firstFrame) {
            co_await NextFrame();
        }
    } while (loop);
}

Routine Tween(float delay, float duration, OnTween onTween, Easing easing, std::function<void()> onComplete,
              bool loop) {
    do {
        co_await Seconds(delay);
        co_await TweenInternal(duration, onTween, easing, onComplete);
    } while (loop);
}

} // namespace SimpleTween
