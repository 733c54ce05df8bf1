#include "programs/slingcart-assets/sounds/SteadyMath.h"

#include <cmath>
#include <limits>

namespace SteadyMath {
namespace {

// Pi / 2 and ln 2 in two parts each: the first has so few bits that whole multiples of it are exact.
constexpr double HalfPiHigh = 1.57079632673412561417e+00;
constexpr double HalfPiLow = 6.07710050650619224932e-11;
constexpr double LnTwoHigh = 6.93147180369123816490e-01;
constexpr double LnTwoLow = 1.90821492927058770002e-10;
constexpr double LnTwo = 6.93147180559945309417e-01;

// Sums the series of 1 + x + x^2 / 2! + ... up to the given power, from its smallest term, for the exponential.
double Series(double x, int highest) {
    double sum = 1;
    for (int power = highest; power >= 1; --power)
        sum = 1 + x * sum / power;
    return sum;
}

// Sine and cosine of an angle within a quarter turn's half of zero.
double SineNearZero(double x) {
    const double square = x * x;
    double sum = 1;
    for (int power = 19; power >= 3; power -= 2)
        sum = 1 - square * sum / (power * (power - 1));
    return x * sum;
}

double CosineNearZero(double x) {
    const double square = x * x;
    double sum = 1;
    for (int power = 18; power >= 2; power -= 2)
        sum = 1 - square * sum / (power * (power - 1));
    return sum;
}

// The angle less a whole number of quarter turns, and that number modulo 4.
double Reduce(double radians, int& quarter) {
    const double turns = std::nearbyint(radians / HalfPiHigh);
    quarter = static_cast<int>(std::fmod(turns, 4) + 4) % 4;
    return radians - turns * HalfPiHigh - turns * HalfPiLow;
}

double SineOf(double radians, int shift) {
    int quarter = 0;
    const double rest = Reduce(radians, quarter);
    switch ((quarter + shift) % 4) {
        case 0: return SineNearZero(rest);
        case 1: return CosineNearZero(rest);
        case 2: return -SineNearZero(rest);
        default: return -CosineNearZero(rest);
    }
}

} // namespace

double ExpOf(double power) {
    if (power > 709) return std::numeric_limits<double>::infinity();
    if (power < -745) return 0;
    const double twos = std::nearbyint(power / LnTwo);
    const double rest = power - twos * LnTwoHigh - twos * LnTwoLow;
    return std::ldexp(Series(rest, 14), static_cast<int>(twos));
}

// For a positive number: ln m + e ln 2, where m lies within a factor of the square root of 2 of 1, and ln m is
// 2 atanh((m - 1) / (m + 1)).
double LogOf(double number) {
    int exponent = 0;
    double mantissa = std::frexp(number, &exponent);
    if (mantissa < 0.70710678118654752440) {
        mantissa *= 2;
        --exponent;
    }
    const double s = (mantissa - 1) / (mantissa + 1);
    const double square = s * s;
    double sum = 0;
    for (int power = 23; power >= 1; power -= 2)
        sum = 1.0 / power + square * sum;
    return 2 * s * sum + exponent * LnTwoHigh + exponent * LnTwoLow;
}

float Sin(float radians) {
    return static_cast<float>(SineOf(radians, 0));
}

float Cos(float radians) {
    return static_cast<float>(SineOf(radians, 1));
}

float Tan(float radians) {
    return static_cast<float>(SineOf(radians, 0) / SineOf(radians, 1));
}

float Exp(float power) {
    return static_cast<float>(ExpOf(power));
}

float Pow(float base, float power) {
    if (power == 0 || base == 1) return 1;
    if (base <= 0 || std::isinf(base) || std::isnan(base) || std::isnan(power)) return std::pow(base, power);
    return static_cast<float>(ExpOf(power * LogOf(base)));
}

} // namespace SteadyMath
