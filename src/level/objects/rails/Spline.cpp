/*
 * Turns a parameter into a place on a smooth curve, and finds the parameter closest to a given
 * place. The curve is computed in the object's own space and brought into the world by ToWorld, so
 * the points follow the object when it moves. The search has no closed formula: it samples the
 * curve coarsely and then narrows the best stretch. The rest looks up, adds or removes single
 * points.
 */
#include "level/objects/rails/Spline.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {

constexpr float TangentStep = 0.0001f;
constexpr int SamplesPerPoint = 4;
constexpr int NarrowingSteps = 28;
constexpr float NearDistance = 5;
constexpr int LeastPoints = 3;

template <class PlaceOf>
int NearestIndex(int count, Vector2 point, PlaceOf placeOf) {
    int nearest = -1;
    // Starting at the limit makes anything 5 or more away count as not near. On a tie the lower
    // index wins.
    float least = NearDistance;
    for (int index = 0; index < count; ++index) {
        if (const float distance = Math::Distance(point, placeOf(index)); distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

} // namespace

DESCRIBE(Spline) {
    FIELDS(points, segments, loop);
}

Vector2 Spline::EvaluateLocal(float t) const {
    // With 4 points, parameter 0.5 gives 1, so segment 1 at its start, which is point 2. Parameter
    // 0.125 gives -0.5; rounding down makes that segment -1, half way from point 0 to 1, where
    // cutting off the fraction would give segment 0.
    const float along = static_cast<float>(Count()) * t - 1;
    const int segment = Math::FloorToInt(along);
    return EvaluateLocal(segment, along - static_cast<float>(segment));
}

// A uniform Catmull-Rom segment.
Vector2 Spline::Evaluate(int i, const std::vector<Vector2>& pointList, bool loop, float t) {
    const int count = static_cast<int>(pointList.size());
    if (count == 0) {
        return Vector2(0);
    }
    const auto at = [&](int index) {
        // A loop wraps in both directions, so index -1 of 4 points is 3. An open curve repeats its
        // end points, which gives the outer segments the four points they need.
        return pointList[loop ? (index % count + count) % count : Math::Clamp(index, 0, count - 1)];
    };
    const Vector2 p0 = at(i), p1 = at(i + 1), p2 = at(i + 2), p3 = at(i + 3);
    // Gives p1 at t = 0 and p2 at t = 1, so the curve passes through its points. p0 and p3 only
    // shape the bend between.
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * (t * t) +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * (t * t * t));
}

Vector2 Spline::ToWorld(Vector2 local) const {
    return Vector2(GetTransform()->TransformPoint({local, 0}));
}

Vector2 Spline::GetForwardTangent(float t) const {
    // The difference is taken before the transform: far from the origin, rounding would swallow it.
    return Math::Normalized(
        Vector2(GetTransform()->TransformVector({EvaluateLocal(t + TangentStep) - EvaluateLocal(t), 0})));
}

float Spline::GetClosestTAtPoint(Vector2 point) const {
    const int samples = SamplesPerPoint * Count();
    if (samples == 0) {
        return 0;
    }
    // Squared lengths order the same way as lengths and spare the root.
    const auto distanceAt = [&](float t) { return Math::LengthSquared(Evaluate(t) - point); };
    const float step = 1 / static_cast<float>(samples);
    float best = 0;
    // Sample 0 is the starting best. The coarse pass picks the right bend, since narrowing alone
    // could settle in a wrong one: 5 points give 20 samples, 0.05 apart.
    for (int sample = 1; sample < samples; ++sample) {
        if (const float t = static_cast<float>(sample) * step; distanceAt(t) < distanceAt(best)) {
            best = t;
        }
    }
    float low = std::max(best - step, 0.f);
    float high = std::min(best + step, 1.f);
    // Each pass tests the middle of both sides and keeps the old best or a midpoint as a limit, so
    // neither side stays longer than half the larger one. After 28 passes a step of 0.05 is finer
    // than a float near 1 can resolve.
    for (int narrowing = 0; narrowing < NarrowingSteps; ++narrowing) {
        const float before = (low + best) / 2, after = (best + high) / 2;
        const float toBefore = distanceAt(before), toBest = distanceAt(best), toAfter = distanceAt(after);
        if (toBefore < toBest && toBefore < toAfter) {
            high = std::exchange(best, before);
        } else if (toAfter < toBefore && toAfter < toBest) {
            low = std::exchange(best, after);
        } else {
            low = before;
            high = after;
        }
    }
    return best;
}

Vector2 Spline::GetWorldSpacePointAtIndex(int index) const {
    // A bad index gives the world's origin, which a caller cannot tell from a point that lies
    // there.
    return index >= 0 && index < Count() ? ToWorld(points[index]) : Vector2(0);
}

int Spline::GetClosestSegment(Vector2 wp) const {
    // Measures to the middle of the straight line between two points, not to the curve. Index i
    // here means the stretch from point i to the next, which is segment i - 1 for EvaluateLocal.
    return NearestIndex(Count(), wp,
                        [this](int index) { return ToWorld((points[index] + points[(index + 1) % Count()]) / 2.f); });
}

int Spline::GetClosestPoint(Vector2 wp) const {
    return NearestIndex(Count(), wp, [this](int index) { return ToWorld(points[index]); });
}

void Spline::Refine(int p) {
    if (p >= 0 && p < Count()) {
        // Segment p - 1 starts at point p. Refine(2) takes the middle of segment 1 and stores it
        // as point 3, moving the later points up by one.
        points.insert(points.begin() + p + 1, EvaluateLocal(p - 1, 0.5f));
    }
}

void Spline::DeletePoint(int pointIndex) {
    if (Count() > LeastPoints && pointIndex >= 0 && pointIndex < Count()) {
        points.erase(points.begin() + pointIndex);
    }
}
