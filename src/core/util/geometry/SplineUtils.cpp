/*
 * Evaluates a cubic segment in Bezier form, with the control points one tangent away from the
 * ends. Point, tangent and chord offset expand the polynomial directly, while the split builds it
 * from nested interpolation.
 */
#include "core/util/geometry/SplineUtils.h"

#include "engine/base/Math.h"

namespace SplineUtils {
namespace {

Vector2 Quadratic(Vector2 a, Vector2 b, Vector2 c, float t) {
    const float u = 1 - t;
    return u * u * a + 2 * t * u * b + t * t * c;
}

} // namespace

Vector2 CalculatePoint(Vector2 point1, Vector2 tangent1, Vector2 point2, Vector2 tangent2, float offset) {
    const float t = Math::Clamp01(offset);
    const float u = 1 - t;
    // Weight of point2 and its control point together, t³ + 3t²u; the tangent terms then add what
    // the control points differ by.
    const float blend = 3 * t * t - 2 * t * t * t;
    return point1 * (1 - blend) + tangent1 * (3 * t * u * u) + point2 * blend - tangent2 * (3 * t * t * u);
}

Vector2 CalculateTangent(Vector2 point1, Vector2 tangent1, Vector2 point2, Vector2 tangent2, float offset) {
    const float t = Math::Clamp01(offset);
    const float u = 1 - t;
    // The exact derivative of CalculatePoint, so it is 3 * tangent1 at offset 0 and 3 * tangent2
    // at offset 1.
    return (point2 - point1) * (6 * t * u) + tangent1 * (3 * u * (1 - 3 * t)) + tangent2 * (9 * t * t - 6 * t);
}

Vector2 ApproximatePointOffset(Vector2 point1, Vector2 tangent1, Vector2 point2, Vector2 tangent2, float offset) {
    const float t = Math::Clamp01(offset);
    const float u = 1 - t;
    const Vector2 chord = point2 - point1;
    const Vector2 normal = Math::Normalized(Vector2(chord.y, -chord.x));
    // The end points lie on the chord and add nothing along its normal, which leaves the two
    // tangent terms of CalculatePoint.
    return normal * (3 * (t * u * u * Math::Dot(tangent1, normal) - t * t * u * Math::Dot(tangent2, normal)));
}

Split SolvePointAndTangents(Vector2 point1, Vector2 tangent1, Vector2 point2, Vector2 tangent2, float t) {
    const Vector2 control1 = point1 + tangent1;
    const Vector2 control2 = point2 + tangent2;
    // De Casteljau's construction: these two points and the new point lie on one line, so the
    // halves join smoothly. At t = 0.5 the outer tangents are halved. Unlike the offsets above, t
    // is not clamped.
    const Vector2 before = Quadratic(point1, control1, control2, t);
    const Vector2 after = Quadratic(control1, control2, point2, t);
    const Vector2 point = Math::LerpUnclamped(before, after, t);
    return {point, t * tangent1, before - point, after - point, (1 - t) * tangent2};
}

} // namespace SplineUtils
