/*
 * Computes the easing curves as pure functions of k and picks one by its EaseType. Within a
 * family, Out is In turned about the middle, 1 - In(1 - k), and InOut runs a half-size In up to k
 * = 0.5 and a half-size Out after it. EaseFunctionOf finds the function in a table indexed by the
 * enum's number.
 */
#include "engine/async/Ease.h"

#include <array>
#include <cmath>

namespace Ease {
namespace {

constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;

// The exponent must be at least 1. A negative base keeps its sign under odd exponents and loses it
// under even ones, which is why the Out curves add 1 to an odd power but subtract an even power
// from 1.
float Power(float base, int exponent) {
    float result = base;
    for (int i = 1; i < exponent; ++i)
        result *= base;
    return result;
}

// At k = 0 the wave is sin(-pi / 2) = -1, which makes Elastic::Out start at 0 and lets the halves
// of Elastic::InOut meet at 0.5.
float ElasticWave(float k) {
    constexpr float Phase = 0.1f;
    constexpr float Period = 0.4f;
    return std::sin((k - Phase) * TwoPi / Period);
}

float BounceArc(float offset, float lowest) {
    return 7.5625f * offset * offset + lowest;
}

} // namespace

float Linear(float k) {
    return k;
}

float Quadratic::In(float k) {
    return k * k;
}

float Quadratic::Out(float k) {
    return k * (2 - k);
}

float Quadratic::InOut(float k) {
    const float t = 2 * k;
    // For k = 0.75, t is 1.5 and the second branch gives -(0.5 * -1.5 - 1) / 2 = 0.875.
    return t < 1 ? t * t / 2 : -((t - 1) * (t - 3) - 1) / 2;
}

float Cubic::In(float k) {
    return Power(k, 3);
}

float Cubic::Out(float k) {
    return Power(k - 1, 3) + 1;
}

float Cubic::InOut(float k) {
    const float t = 2 * k;
    return t < 1 ? Power(t, 3) / 2 : (Power(t - 2, 3) + 2) / 2;
}

float Quartic::In(float k) {
    return Power(k, 4);
}

float Quartic::Out(float k) {
    return 1 - Power(k - 1, 4);
}

float Quartic::InOut(float k) {
    const float t = 2 * k;
    return t < 1 ? Power(t, 4) / 2 : -(Power(t - 2, 4) - 2) / 2;
}

float Quintic::In(float k) {
    return Power(k, 5);
}

float Quintic::Out(float k) {
    return Power(k - 1, 5) + 1;
}

float Quintic::InOut(float k) {
    const float t = 2 * k;
    return t < 1 ? Power(t, 5) / 2 : (Power(t - 2, 5) + 2) / 2;
}

float Sinusoidal::In(float k) {
    return 1 - std::cos(k * Pi / 2);
}

float Sinusoidal::Out(float k) {
    return std::sin(k * Pi / 2);
}

float Sinusoidal::InOut(float k) {
    return (1 - std::cos(k * Pi)) / 2;
}

float Exponential::In(float k) {
    // The power alone would start at 2^-10, about 0.001, instead of 0; Out has the same gap at its
    // end.
    return k == 0 ? 0 : std::exp2(10 * (k - 1));
}

float Exponential::Out(float k) {
    return k == 1 ? 1 : 1 - std::exp2(-10 * k);
}

float Exponential::InOut(float k) {
    const float t = 2 * k;
    return t < 1 ? In(t) / 2 : (1 + Out(t - 1)) / 2;
}

float Circular::In(float k) {
    // Needs k within -1 to 1; beyond that the root is of a negative number and the result is NaN.
    return 1 - std::sqrt(1 - k * k);
}

float Circular::Out(float k) {
    return std::sqrt(1 - Power(k - 1, 2));
}

float Circular::InOut(float k) {
    const float t = 2 * k;
    return t < 1 ? In(t) / 2 : (Out(t - 1) + 1) / 2;
}

float Elastic::In(float k) {
    return k == 0 || k == 1 ? k : -std::exp2(10 * (k - 1)) * ElasticWave(k - 1);
}

float Elastic::Out(float k) {
    return k == 0 || k == 1 ? k : std::exp2(-10 * k) * ElasticWave(k) + 1;
}

float Elastic::InOut(float k) {
    const float u = 2 * k - 1;
    return u < 0 ? -0.5f * std::exp2(10 * u) * ElasticWave(u) : 0.5f * std::exp2(-10 * u) * ElasticWave(u) + 1;
}

float Back::In(float k) {
    // Negative until k reaches s / (s + 1), about 0.63, with a dip to about -0.1 near k = 0.42.
    return k * k * ((s + 1) * k - s);
}

float Back::Out(float k) {
    return Power(k - 1, 2) * ((s + 1) * (k - 1) + s) + 1;
}

float Back::InOut(float k) {
    const float t = 2 * k;
    // The larger s2 makes up for the halving, so the dip is again about -0.1.
    return t < 1 ? t * t * ((s2 + 1) * t - s2) / 2 : (Power(t - 2, 2) * ((s2 + 1) * (t - 2) + s2) + 2) / 2;
}

float Bounce::In(float k) {
    return 1 - Out(1 - k);
}

float Bounce::Out(float k) {
    // The arcs meet at a height of 1, at k = 4/11, 8/11 and 10/11. The first ends at 7.5625 *
    // (4/11)^2 = 1; the second spans 2/11 either side of its lowest point, 0.25 + 0.75 = 1.
    if (k < 0.36363637f) return BounceArc(k, 0);
    if (k < 0.72727275f) return BounceArc(k - 0.54545456f, 0.75f);
    if (k < 0.90909094f) return BounceArc(k - 0.8181818f, 0.9375f);
    return BounceArc(k - 0.95454544f, 0.984375f);
}

float Bounce::InOut(float k) {
    return k < 0.5f ? In(2 * k) / 2 : Out(2 * k - 1) / 2 + 0.5f;
}

float Spring(float k) {
    constexpr float Swings = 1.75f;
    // The cube reaches 0 at k = 1, so the curve ends on 1 wherever the cosine stands; k * k makes
    // the swings quicken.
    return 1 - Power(1 - k, 3) * std::cos(k * k * Swings * TwoPi);
}

float Shake(float k) {
    // The sine of the rounded TwoPi is not exactly 0, so the end is set outright.
    return k >= 1 ? 0 : std::sin(k * TwoPi);
}

float Punch(float k) {
    constexpr float Swings = 2;
    // Lifts the first, highest peak to 1.
    constexpr float Gain = 2.123f;
    // The product without Gain peaks at about 0.471 near k = 0.08, and 2.123 * 0.471 is about 1.
    return Gain * Power(1 - k, 7) * std::sin(k * Swings * TwoPi);
}

} // namespace Ease

EaseFunction EaseFunctionOf(EaseType type) {
    using namespace Ease;
    // The order must be that of EaseType, where QuadraticOut comes before QuadraticIn; the first
    // entry stands for NotUsed.
    static constexpr std::array<EaseFunction, 35> Functions = {
        Linear,
        Linear,
        Quadratic::Out,
        Quadratic::In,
        Quadratic::InOut,
        Cubic::In,
        Cubic::Out,
        Cubic::InOut,
        Quartic::In,
        Quartic::Out,
        Quartic::InOut,
        Quintic::In,
        Quintic::Out,
        Quintic::InOut,
        Sinusoidal::In,
        Sinusoidal::Out,
        Sinusoidal::InOut,
        Exponential::In,
        Exponential::Out,
        Exponential::InOut,
        Circular::In,
        Circular::Out,
        Circular::InOut,
        Bounce::In,
        Bounce::Out,
        Bounce::InOut,
        Back::In,
        Back::Out,
        Back::InOut,
        Elastic::In,
        Elastic::Out,
        Elastic::InOut,
        Spring,
        Shake,
        Punch,
    };
    const auto index = static_cast<std::size_t>(type);
    // Once to CustomCurve have the numbers 35 to 38, past the table. A negative number turns into
    // a huge index and also gives Linear.
    return index < Functions.size() ? Functions[index] : Linear;
}
