#pragma once

#include "engine/base/Vector.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Arithmetic on numbers and vectors. Angles are degrees, counter-clockwise.
namespace Math {

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegToRad = 0.017453292f;
inline constexpr float RadToDeg = 57.29578f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Unlike std::clamp this accepts crossed limits, where the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

// These round halves to even. The integer forms saturate, and give 0 for NaN.
float Round(float value);
double Round(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
int64_t RoundToInt64(double value);

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where value lies between a and b, clamped to 0..1; 0 when they are equal.
float InverseLerp(float a, float b, float value);
float SmoothStep(float from, float to, float t);
// Wraps into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
// Equal to about one part in a million.
bool Approximately(float a, float b);

// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

float MoveTowards(float current, float target, float maxDelta);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);

// One step of a critically damped spring that takes about smoothTime seconds. The caller keeps velocity between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Infinity);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Infinity);

inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
Vector3 Cross(Vector3 a, Vector3 b);
inline float LengthSquared(Vector2 v) {
    return Dot(v, v);
}
inline float LengthSquared(Vector3 v) {
    return Dot(v, v);
}
inline float Length(Vector2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vector3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}
inline float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}
// The unit vector, or zero for a vector no longer than 1e-5.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);
// Closer than 1e-5.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);

Vector2 Rotate(Vector2 v, float degrees);
Vector2 Reflect(Vector2 direction, Vector2 normal);
// The unit vector at an angle from +x, and back.
Vector2 Direction(float degrees);
float AngleOf(Vector2 direction);
// The angle between two vectors, 0..180; 0 when either is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
float SignedAngle(Vector2 from, Vector2 to);

// Smooth gradient noise in about 0..1, the same on every run.
float Noise(float x, float y);

} // namespace Math
