/*
 * Works out normals, triangle tests, rounding, ranges and other small sums for geometry, with
 * nothing kept between calls. The operations that take an AxisSpace use two coordinates of each
 * vector and ignore the third.
 */
#include "core/util/geometry/MathUtils.h"

#include <algorithm>

namespace {

// Zero for an unknown space, which makes every triangle degenerate.
Vector2 InPlane(Vector3 point, Math::AxisSpace space) {
    switch (space) {
        case Math::AxisSpace::XY: return {point.x, point.y};
        case Math::AxisSpace::XZ: return {point.x, point.z};
        case Math::AxisSpace::YZ: return {point.y, point.z};
    }
    return {0, 0};
}

} // namespace

Vector3 Math::GetCounterClockwiseNormal(Vector3 tangent, AxisSpace space) {
    switch (space) {
        // A quarter turn to the left: (1, 0, 0) gives (0, 1, 0).
        case AxisSpace::XY: return Normalized(Vector3(-tangent.y, tangent.x, 0));
        case AxisSpace::XZ: return Normalized(Vector3(-tangent.z, 0, tangent.x));
        case AxisSpace::YZ: return Normalized(Vector3(0, tangent.z, -tangent.y));
    }
    return Vector3(0);
}

void Math::SetVector3MinMax(Vector3& min, Vector3& max, Vector3 from) {
    for (int axis = 0; axis < 2; ++axis) {
        min[axis] = std::min(min[axis], from[axis]);
        max[axis] = std::max(max[axis], from[axis]);
    }
}

bool Math::PointInTriangle(Vector3 p, Vector3 p0, Vector3 p1, Vector3 p2, AxisSpace space) {
    const Vector2 point = InPlane(p, space);
    const Vector2 a = InPlane(p0, space);
    const Vector2 b = InPlane(p1, space);
    const Vector2 c = InPlane(p2, space);
    // s and r are the weights of b and c times area, which is twice the signed area. For a (0, 0),
    // b (4, 0), c (0, 4) and the point (1, 1) they are 4 and 4 of 16, so it is inside. Multiplying
    // by winding makes the order of the corners irrelevant, and a triangle without area contains
    // nothing.
    const float s = a.y * c.x - a.x * c.y + (c.y - a.y) * point.x + (a.x - c.x) * point.y;
    const float r = a.x * b.y - a.y * b.x + (a.y - b.y) * point.x + (b.x - a.x) * point.y;
    const float area = -b.y * c.x + a.y * (c.x - b.x) + a.x * (b.y - c.y) + b.x * c.y;
    const double winding = Sign(area);
    return s * winding > 0 && r * winding > 0 && s * winding + r * winding < area * winding;
}

float Math::RoundToNearestStep(float value, float step) {
    if (Approximately(value, 0) || step < 0 || Approximately(step, 0)) {
        return value;
    }
    // With a step of 5, 7 gives 5, while 7.5 and 12.5 both give 10.
    return Round(value / step) * step;
}

float Math::RemapValueToNewRange(float value, float oldRangeMin, float oldRangeMax, float newRangeMin,
                                 float newRangeMax) {
    return (value - oldRangeMin) / (oldRangeMax - oldRangeMin) * (newRangeMax - newRangeMin) + newRangeMin;
}

std::pair<float, float> MathUtils::GetLineEquation(Vector2 p, Vector2 q) {
    if (p.x == q.x || p.y == q.y) {
        // A slope of 0 marks these lines; for others, such as through (1, 3) and (3, 7), the
        // result is 2 and 1.
        return {0, 0};
    }
    const float slope = (p.y - q.y) / (p.x - q.x);
    return {slope, p.y - p.x * slope};
}

float ColorExtensions::Distance(Color color, Color other) {
    const Color difference = color - other;
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b), std::abs(difference.a)});
}

bool RectExt::OverlapsCircle(const Rect& rect, Vector2 center, float radius) {
    // A radius of 0 overlaps nothing, since no distance is below 0.
    return Math::Distance(rect.ClosestPoint(center), center) < radius;
}
