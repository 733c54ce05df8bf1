#pragma once

#include "engine/reflect/Enum.h"

// Easing functions: they map the progress k of an animation, 0 to 1, to an eased progress. `In` starts slowly, `Out`
// ends slowly. The input is not clamped.
namespace Ease {

float Linear(float k);

namespace Quadratic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Quadratic

namespace Cubic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Cubic

namespace Quartic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Quartic

namespace Quintic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Quintic

namespace Sinusoidal {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Sinusoidal

namespace Exponential {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Exponential

namespace Circular {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Circular

namespace Elastic {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Elastic

namespace Back {
inline constexpr float s = 1.70158f;
inline constexpr float s2 = 2.5949095f;
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Back

namespace Bounce {
float In(float k);
float Out(float k);
float InOut(float k);
} // namespace Bounce

// Overshoots the end and settles on it.
float Spring(float k);
// Swings to the end, as far the other way, and back to the start.
float Shake(float k);
// Strikes out to the end and rings back to the start.
float Punch(float k);

} // namespace Ease

// An easing as data. Assets may store the numbers, so they are fixed.
enum class EaseType {
    NotUsed,
    Linear,
    QuadraticOut,
    QuadraticIn,
    QuadraticInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuarticIn,
    QuarticOut,
    QuarticInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut,
    SinusoidalIn,
    SinusoidalOut,
    SinusoidalInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    CircularIn,
    CircularOut,
    CircularInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    Spring,
    Shake,
    Punch,
    Once,
    Clamp,
    PingPong,
    CustomCurve,
};
ENUM_NAMES(EaseType, NotUsed, Linear, QuadraticOut, QuadraticIn, QuadraticInOut, CubicIn, CubicOut, CubicInOut,
           QuarticIn, QuarticOut, QuarticInOut, QuinticIn, QuinticOut, QuinticInOut, SinusoidalIn, SinusoidalOut,
           SinusoidalInOut, ExponentialIn, ExponentialOut, ExponentialInOut, CircularIn, CircularOut, CircularInOut,
           BounceIn, BounceOut, BounceInOut, BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut, Spring,
           Shake, Punch, Once, Clamp, PingPong, CustomCurve)

using EaseFunction = float (*)(float);

// `Ease::Linear` for the values that name no function.
EaseFunction EaseFunctionOf(EaseType type);
