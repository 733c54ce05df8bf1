#include "ui/animation/SimpleTween.h"

#include "engine/base/Math.h"
#include "engine/scene/Time.h"

namespace SimpleTween {

namespace {

enum class Way { Forward, Back };

Routine Sweep(float duration, OnTween onTween, Easing easing, double (*now)(), Way way) {
    const double start = now();
    while (now() < start + duration) {
        const float progress = static_cast<float>(now() - start) / duration;
        const float eased = easing ? easing(progress) : progress;
        onTween(Math::Clamp01(way == Way::Forward ? eased : 1 - eased));
        co_await NextFrame();
    }
    onTween(way == Way::Forward ? 1 : 0);
}

} // namespace

Routine Tween(float duration, OnTween onTween, Easing easing, std::function<void()> onComplete, TweenMode mode,
              bool loop) {
    const auto now = mode == TweenMode::UnscaleTime ? &Time::UnscaledNow : &Time::Now;
    do {
        const int firstFrame = Time::FrameCount();
        co_await Sweep(duration, onTween, easing, now, Way::Forward);
        if (mode == TweenMode::PingPong) {
            co_await Sweep(duration, onTween, easing, now, Way::Back);
        }
        if (onComplete) {
            onComplete();
        }
        if (loop && Time::FrameCount() == firstFrame) {
            co_await NextFrame();
        }
    } while (loop);
}

Routine Tween(float delay, float duration, OnTween onTween, Easing easing, std::function<void()> onComplete,
              bool loop) {
    do {
        co_await Seconds(delay);
        co_await Tween(duration, onTween, easing, onComplete);
    } while (loop);
}

} // namespace SimpleTween
