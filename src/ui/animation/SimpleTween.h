#pragma once

#include "engine/async/Ease.h"
#include "engine/async/Task.h"

// Short animations as routines: each frame the callback gets the eased progress, held within 0 to 1. The first step is
// taken at once, and the last gives exactly 1. Stopping the routine calls nothing.
//
//     StartRoutine(SimpleTween::Tween(0.2f, [this](float k) { m_group->SetAlpha(k); }, Ease::Cubic::Out));
namespace SimpleTween {

// A ping-pong pass goes to 1 and back to 0, in twice the duration. Only UnscaleTime ignores the time scale.
enum class TweenMode { Normal, PingPong, UnscaleTime };

using OnTween = std::function<void(float)>;
// Linear when empty.
using Easing = std::function<float(float)>;

// One pass each: a Normal one, a PingPong one on the scaled clock, a Normal one on the unscaled clock.
Routine TweenInternal(float duration, OnTween onTween, Easing easing = {}, std::function<void()> onComplete = {});
Routine TweenPingPongInternal(float duration, OnTween onTween, Easing easing = {},
                              std::function<void()> onComplete = {});
Routine TweenInternalUnscaled(float duration, OnTween onTween, Easing easing = {},
                              std::function<void()> onComplete = {});

// onComplete follows every pass.
Routine Tween(float duration, OnTween onTween, Easing easing = {}, std::function<void()> onComplete = {},
              TweenMode mode = TweenMode::Normal, bool loop = false);
// Normal passes, each after the delay.
Routine Tween(float delay, float duration, OnTween onTween, Easing easing = {}, std::function<void()> onComplete = {},
              bool loop = false);

} // namespace SimpleTween
