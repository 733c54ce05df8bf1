/*
 * Turns spline points with handles into a list of samples along the outline. Sample walks the
 * segments, asks HandlesAt for the tangents at both ends and places points with OnBezier.
 * AddSample drops those that nearly coincide with the one before.
 */
#include "engine/render/spline/ShapeSpline.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"

#include <stdexcept>

namespace {

constexpr float MinSampleDistance = 1e-3f;

struct Handles {
    Vector2 left{0};
    Vector2 right{0};
};

Handles HandlesAt(const ShapeSpline& spline, int index) {
    const SplinePoint& point = spline.points[index];
    if (point.mode == TangentMode::Linear) return {};
    const bool hasHandles = point.leftTangent != Vector3(0) || point.rightTangent != Vector3(0);
    // Authored handles win over computed ones, and a broken point keeps its own even when both are
    // zero.
    if (hasHandles || point.mode == TangentMode::Broken)
        return {Vector2(point.leftTangent), Vector2(point.rightTangent)};

    const int count = spline.PointCount();
    if (spline.isOpen && (index == 0 || index == count - 1)) return {};
    const Vector2 toPrevious(spline.points[(index + count - 1) % count].position - point.position);
    const Vector2 toNext(spline.points[(index + 1) % count].position - point.position);
    // Normalizing both sides first makes the tangent depend on their directions and not on their
    // lengths. With neighbours at (-3, 0) and (6, 0) from the point, the direction is (1, 0) and
    // the handles are (-1, 0) and (2, 0).
    const Vector2 direction = Math::Normalized(Math::Normalized(toNext) - Math::Normalized(toPrevious));
    return {-direction * Math::Length(toPrevious) / 3.f, direction * Math::Length(toNext) / 3.f};
}

// The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vector2 OnBezier(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float t) {
    const float s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

void AddSample(std::vector<SplineSample>& samples, const SplineSample& sample) {
    if (samples.empty() || Math::Distance(samples.back().position, sample.position) > MinSampleDistance) {
        samples.push_back(sample);
    }
}

} // namespace

DESCRIBE(SplinePoint) {
    FIELDS(position, leftTangent, rightTangent, mode, height, spriteIndex);
}

DESCRIBE(ShapeSpline) {
    FIELDS(points, isOpen);
}

void ShapeSpline::InsertPoint(int index, Vector3 position) {
    if (index < 0 || index > PointCount()) throw std::invalid_argument("The spline has no such place for a point");
    // Before insertion, the neighbours-to-be sit at index - 1 and index; at either end one is
    // missing. Both checks come before the insert, so a throw leaves the spline unchanged.
    for (int neighbour : {index - 1, index}) {
        if (neighbour < 0 || neighbour >= PointCount()) continue;
        if (Math::Distance(points[neighbour].position, position) < MinPointDistance) {
            throw std::invalid_argument("The spline point is too close to its neighbour");
        }
    }
    points.insert(points.begin() + index, {.position = position});
}

std::vector<SplineSample> ShapeSpline::Sample(int detail) const {
    std::vector<SplineSample> samples;
    const int count = PointCount();
    if (count < 2) return samples;

    for (int i = 0; i < (isOpen ? count - 1 : count); ++i) {
        const SplinePoint& from = points[i];
        const SplinePoint& to = points[(i + 1) % count];
        const Vector2 start(from.position);
        const Vector2 end(to.position);
        const Vector2 leaving = HandlesAt(*this, i).right;
        const Vector2 arriving = HandlesAt(*this, (i + 1) % count).left;
        // Without handles the segment is straight, and its start is enough.
        const int steps = leaving == Vector2(0) && arriving == Vector2(0) ? 1 : std::max(detail, 1);
        // Stops short of t = 1, because the next segment begins there. An open spline of 4 curved
        // points with a detail of 8 gives at most 3 * 8 + 1 = 25 samples.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            AddSample(samples, {OnBezier(start, start + leaving, end + arriving, end, t),
                                Math::Lerp(from.height, to.height, t), from.spriteIndex});
        }
    }
    if (isOpen) {
        // In a closed outline the last sample must not repeat the first, while an open one still
        // lacks its end point.
        AddSample(samples, {Vector2(points.back().position), points.back().height, points.back().spriteIndex});
    } else if (Math::Distance(samples.back().position, samples.front().position) <= MinSampleDistance) {
        samples.pop_back();
    }
    return samples;
}
