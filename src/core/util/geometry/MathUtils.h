#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"

#include <utility>

// The game's additions to the engine's arithmetic.
namespace Math {

// The plane of a geometric operation.
enum class AxisSpace { XY, XZ, YZ };

// Of unit length, or zero.
Vector3 GetCounterClockwiseNormal(Vector3 tangent, AxisSpace space);
// Widens x and y only.
void SetVector3MinMax(Vector3& min, Vector3& max, Vector3 from);
// Points on an edge are outside.
bool PointInTriangle(Vector3 p, Vector3 p0, Vector3 p1, Vector3 p2, AxisSpace space);
// Halves go to the even multiple. A step that is not positive changes nothing.
float RoundToNearestStep(float value, float step);

// The vector's direction with the given length. The vector must not be zero.
inline Vector2 Scale(Vector2 v, float scale) {
    return v / (Length(v) / scale);
}
inline Vector3 Scale(Vector3 v, float scale) {
    return v / (Length(v) / scale);
}
inline void Normalize(Vector2& v) {
    v /= Length(v);
}
inline Vector2 Perpendicular(Vector2 a, Vector2 b) {
    return {b.y - a.y, a.x - b.x};
}
inline float Dot(float ax, float ay, float bx, float by) {
    return ax * bx + ay * by;
}

inline bool AlmostEqual(float a, float b) {
    return std::abs(a - b) <= 1e-4f;
}
inline bool AlmostEqual(Vector2 a, Vector2 b) {
    return AlmostEqual(a.x, b.x) && AlmostEqual(a.y, b.y);
}

// Not clamped.
float RemapValueToNewRange(float value, float oldRangeMin, float oldRangeMax, float newRangeMin, float newRangeMax);
inline float RemapTo01Parameter(float inputValue, float min, float max) {
    return InverseLerp(min, max, inputValue);
}

} // namespace Math

namespace MathUtils {

// The slope and intercept of the line through two points; both 0 for a level or upright line.
std::pair<float, float> GetLineEquation(Vector2 p, Vector2 q);
inline Vector2 AngleToAxis(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace MathUtils

namespace Vector2Extension {

using Math::Rotate;

} // namespace Vector2Extension

namespace VectorExtensions {

inline Vector2 WithX(Vector2 v, float x) {
    return {x, v.y};
}
inline Vector2 WithY(Vector2 v, float y) {
    return {v.x, y};
}
inline Vector3 WithX(Vector3 v, float x) {
    return {x, v.y, v.z};
}
inline Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
inline Vector3 WithZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}
inline Vector3 WithXY(Vector3 v, float x, float y) {
    return {x, y, v.z};
}
inline Vector3 WithXZ(Vector3 v, float x, float z) {
    return {x, v.y, z};
}
inline Vector3 WithYZ(Vector3 v, float y, float z) {
    return {v.x, y, z};
}

} // namespace VectorExtensions

namespace ColorExtensions {

inline Color WithR(Color color, float r) {
    return {r, color.g, color.b, color.a};
}
inline Color WithG(Color color, float g) {
    return {color.r, g, color.b, color.a};
}
inline Color WithB(Color color, float b) {
    return {color.r, color.g, b, color.a};
}
inline Color WithA(Color color, float a) {
    return color.WithAlpha(a);
}
// The largest difference in any one channel.
float Distance(Color color, Color other);

} // namespace ColorExtensions

namespace RectExt {

// Touching is not overlapping.
bool OverlapsCircle(const Rect& rect, Vector2 center, float radius);

} // namespace RectExt

// The vector and colour helpers as the interface code names them.
namespace UIAnimUtils {
using ColorExtensions::WithA;
using VectorExtensions::WithX;
using VectorExtensions::WithY;
using VectorExtensions::WithZ;
} // namespace UIAnimUtils
