/*
 * Does scalar, angle and vector arithmetic in layers: the integer conversions share one saturating
 * cast, the angle differences wrap through Repeat, and several two-dimensional forms pad with a
 * zero and run the three-dimensional one. Noise hashes cell corners into directions and blends
 * them with SmoothStep. No state is kept between calls; the velocity of SmoothDamp belongs to the
 * caller.
 */
#include "engine/base/Math.h"

#include <algorithm>

namespace Math {
namespace {

constexpr float TinyLength = 1e-5f;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Tested first, because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // Equality counts as too large: the greatest int64_t becomes 2^63 as a double, which no longer
    // fits.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

// Hashes the corner to one of 360 whole-degree directions and measures the offset along it, so the
// result is 0 at the corner itself. The arithmetic is unsigned so that it may wrap.
float NoiseCorner(int cellX, int cellY, Vector2 offset) {
    uint32_t hash = static_cast<uint32_t>(cellX) * 0x9E3779B1u ^ static_cast<uint32_t>(cellY) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    return Dot(Direction(static_cast<float>((hash >> 16) % 360)), offset);
}

} // namespace

float Round(float value) {
    return std::nearbyint(value);
}
double Round(double value) {
    return std::nearbyint(value);
}
int RoundToInt(double value) {
    return Saturate<int>(Round(value));
}
int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}
int TruncateToInt(double value) {
    return Saturate<int>(value);
}
int64_t RoundToInt64(double value) {
    return Saturate<int64_t>(Round(value));
}

// The limits may be given in falling order: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

// Flooring makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
// clamp catches rounding, so length itself can be returned.
float Repeat(float value, float length) {
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// Folds a wrap of twice the length: 7 with length 5 gives 5 - |7 - 5| = 3.
float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tiny floor matters at zero, where the relative part is 0 and the strict comparison would
    // find 0 unequal to 0.
    return std::abs(b - a) < std::max(relative, std::numeric_limits<float>::denorm_min() * 8);
}

// From 10 to 350 the wrap gives 340, which becomes -20; from 350 to 10 it gives 20 at once.
float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    return Vector2(MoveTowards(Vector3(current, 0), Vector3(target, 0), maxDelta));
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const float distance = Distance(current, target);
    // The zero test guards the division below when maxDelta is negative, which the second test
    // would let through.
    if (distance == 0 || distance <= maxDelta) {
        return target;
    }
    return current + (target - current) / distance * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vector2 wide(velocity, 0);
    const Vector2 result = SmoothDamp(Vector2(current, 0), Vector2(target, 0), wide, smoothTime, deltaTime, maxSpeed);
    velocity = wide.x;
    return result.x;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    Vector3 wide(velocity, 0);
    const Vector3 result = SmoothDamp(Vector3(current, 0), Vector3(target, 0), wide, smoothTime, deltaTime, maxSpeed);
    velocity = Vector2(wide);
    return Vector2(result);
}

// Solves the spring exactly for the step rather than adding up small ones. From 0 to 10 at rest,
// with smoothTime 1 and deltaTime 0.5, offset and drift are both -10 and decay is about 0.368, so
// it moves to 10 - 20 * 0.368 = 2.64.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Limits speed by shortening the offset, so the spring pulls towards a nearer point on the way
    // to the target.
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + frequency * offset) * deltaTime;
    const Vector3 result = current - offset + (offset + drift) * decay;
    velocity = (velocity - frequency * drift) * decay;

    // Positive when the result lies beyond the target as seen from the start; it then stops there,
    // with no velocity left to swing back.
    const bool overshot = Dot(target - current, result - target) > 0;
    if (overshot) {
        velocity = Vector3(0);
        return target;
    }
    return result;
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector2 Normalized(Vector2 v) {
    return Vector2(Normalized(Vector3(v, 0)));
}

Vector3 Normalized(Vector3 v) {
    const float length = Length(v);
    return length > TinyLength ? v / length : Vector3(0);
}

Vector2 ClampLength(Vector2 v, float maxLength) {
    return Vector2(ClampLength(Vector3(v, 0), maxLength));
}

Vector3 ClampLength(Vector3 v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? v / Length(v) * maxLength : v;
}

bool Approximately(Vector2 a, Vector2 b) {
    return LengthSquared(a - b) < TinyLength * TinyLength;
}
bool Approximately(Vector3 a, Vector3 b) {
    return LengthSquared(a - b) < TinyLength * TinyLength;
}

Vector2 Rotate(Vector2 v, float degrees) {
    const Vector2 turn = Direction(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

// The normal must have unit length: (1, -1) on (0, 1) gives (1, 1).
Vector2 Reflect(Vector2 direction, Vector2 normal) {
    return direction - 2 * Dot(direction, normal) * normal;
}
Vector2 Direction(float degrees) {
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}
float AngleOf(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * RadToDeg;
}
float Angle(Vector2 from, Vector2 to) {
    return Angle(Vector3(from, 0), Vector3(to, 0));
}

float Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(LengthSquared(from) * LengthSquared(to));
    // Rounding can push the cosine just past 1, where acos would give NaN, hence the clamp.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) * RadToDeg;
}

// Sign gives 1 for zero, so exactly opposite vectors give 180 rather than -180.
float SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Sign(Cross(from, to));
}

float Noise(float x, float y) {
    const int cellX = FloorToInt(x);
    const int cellY = FloorToInt(y);
    const Vector2 inside(x - std::floor(x), y - std::floor(y));
    const auto row = [&](int up) {
        return SmoothStep(NoiseCorner(cellX, cellY + up, inside - Vector2(0, up)),
                          NoiseCorner(cellX + 1, cellY + up, inside - Vector2(1, up)), inside.x);
    };
    // Offsets at a cell's centre are 0.7071 long, so the blend stays within about that either way,
    // and scaling by 0.7071 again brings it to half. At whole coordinates the result is 0.5.
    return Clamp01(0.5f + 0.7071f * SmoothStep(row(0), row(1), inside.y));
}

} // namespace Math
