/*
 * Holds the outline of a piece of ground and the geometry for reshaping it. A point is spread over
 * six parallel lists, so Point and Append read and write all six together to keep them in step.
 * The outline is treated as closed: the segment after the last point runs back to the first.
 * IncreasePointCount gathers the split points in a list of its own, refills the record through
 * AddPoint, which may drop near duplicates, and then lets FixTangentLengths bound the tangents.
 */
#include "level/model/terrain/TerrainRecords.h"

#include <algorithm>

#include "core/util/geometry/SplineUtils.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/reflect/Describe.h"

namespace {

constexpr float MinPointDistance = 0.05f;
constexpr float MaxTangentShare = 0.75f;
constexpr float StraightTolerance = 0.5f;
constexpr float ZeroTangentLength = 0.00001f;
// What is left of one tangent when a corner is made smooth.
constexpr float CornerTangentShare = -0.01f;

} // namespace

DESCRIBE(SpriteShapeObjectData) {
    FIELDS(sortingLayer, sortingLayerOrder, splinePositions, leftTangents, rightTangents, shapeTangentModes, heights,
           spriteIndexes, excludeFromCombining, pointScale);
}

DESCRIBE(BouncyTerrainObjectData) {
    FIELDS(instanceId, sortingLayer, sortingLayerOrder, splinePositions, leftTangents, rightTangents, shapeTangentModes,
           heights, spriteIndexes);
}

// The shortest companion list decides: with 4 positions, a heights list of 3 fails while one of 5
// passes.
bool SplineLists::IsComplete() const {
    return std::min({leftTangents.size(), rightTangents.size(), shapeTangentModes.size(), heights.size(),
                     spriteIndexes.size()}) >= splinePositions.size();
}

// Throws std::out_of_range when a list has no entry at the index, which includes a negative index.
SplinePoint SplineLists::Point(int index) const {
    return {splinePositions.at(index),   leftTangents.at(index), rightTangents.at(index),
            shapeTangentModes.at(index), heights.at(index),      spriteIndexes.at(index)};
}

void SplineLists::Append(const SplinePoint& point) {
    splinePositions.push_back(point.position);
    leftTangents.push_back(point.leftTangent);
    rightTangents.push_back(point.rightTangent);
    shapeTangentModes.push_back(point.mode);
    heights.push_back(point.height);
    spriteIndexes.push_back(point.spriteIndex);
}

void SplineLists::Clear() {
    *this = {};
}

Vector3 SpriteShapeObjectData::FindCenterPoint(const std::vector<Vector3>& points) {
    if (points.empty()) return Vector3(0);
    // Grows from an empty box at the first point rather than at the origin, which would otherwise
    // be pulled into the bounds.
    Rect bounds = Rect::FromCenter(points.front(), Vector2(0));
    for (const Vector3& point : points) {
        bounds = bounds.Including(Vector2(point));
    }
    return {bounds.Center(), points.front().z};
}

bool SpriteShapeObjectData::IsStraightLine(Vector2 point1, Vector2 point2, Vector2 tangent1, Vector2 tangent2) {
    const Vector2 chord = Math::Normalized(point2 - point1);
    const float a = Math::Cross(chord, tangent1);
    const float b = Math::Cross(chord, tangent2);
    return std::max({std::abs(a), std::abs(b), std::abs(a + b)}) < StraightTolerance;
}

std::vector<Vector2> SpriteShapeObjectData::GetGlobalSplinePositions() const {
    std::vector<Vector2> outline;
    for (const Vector3& point : splinePositions) {
        // The points turn about the piece's own origin, so the rotation has to come before the
        // shift.
        outline.push_back(Math::Rotate(Vector2(point), rotation) + position);
    }
    return outline;
}

Vector3 SpriteShapeObjectData::GetInterpolatedPointOffset(int index, float offset) const {
    const SplinePoint from = Point(index);
    const SplinePoint to = Point((index + 1) % PointCount());
    return {SplineUtils::ApproximatePointOffset(from.position, from.rightTangent, to.position, -to.leftTangent, offset),
            0};
}

void SpriteShapeObjectData::AddPoint(const SplinePoint& point) {
    // The first point is checked too, because in a closed outline it is the neighbour of the last.
    const auto isNear = [&point](Vector3 other) { return Math::Distance(other, point.position) <= MinPointDistance; };
    if (splinePositions.empty() || !(isNear(splinePositions.back()) || isNear(splinePositions.front()))) Append(point);
}

void SpriteShapeObjectData::AddPoint(Vector3 pointPosition, Vector3 leftTangent, Vector3 rightTangent) {
    AddPoint({pointPosition, leftTangent, rightTangent, TangentMode::Broken});
}

void SpriteShapeObjectData::AddPointFromAnotherSpline(const SpriteShapeObjectData& other, int index) {
    SplinePoint point = other.Point(index);
    // Rebases the point from the other piece's position to this one's: from a piece at x 10 to one
    // at x 4, a point at x 1 becomes x 7.
    point.position += Vector3(other.position - position, 0);
    // A smooth point needs tangents in opposite directions. The left one sets the direction unless
    // it is practically zero, and the other becomes a hundredth of it, reversed: a right tangent
    // of (2, 0) gives a left one of (-0.02, 0).
    if (point.mode == TangentMode::Broken) {
        point.mode = TangentMode::Continuous;
        if (Math::Length(point.leftTangent) <= ZeroTangentLength) {
            point.leftTangent = point.rightTangent * CornerTangentShare;
        } else {
            point.rightTangent = point.leftTangent * CornerTangentShare;
        }
    }
    AddPoint(point);
}

void SpriteShapeObjectData::FixTangentLengths() {
    for (int from = 0; from < PointCount(); ++from) {
        const int to = (from + 1) % PointCount();
        // Both tangents of a segment are bound by its own chord: a chord of 4 allows 3.
        const float limit = Math::Distance(splinePositions[from], splinePositions[to]) * MaxTangentShare;
        // Coinciding points would give a limit of zero and wipe out both tangents.
        if (limit == 0) continue;
        rightTangents[from] = Math::ClampLength(rightTangents[from], limit);
        leftTangents[to] = Math::ClampLength(leftTangents[to], limit);
    }
}

bool SpriteShapeObjectData::IncreasePointCount() {
    std::vector<SplinePoint> points;
    for (int index = 0; index < PointCount(); ++index) {
        const SplinePoint from = Point(index);
        const int nextIndex = (index + 1) % PointCount();
        const SplinePoint to = Point(nextIndex);
        points.push_back(from);
        if (IsStraightLine(from.position, to.position, to.leftTangent, from.rightTangent)) continue;

        const SplineUtils::Split split =
            SplineUtils::SolvePointAndTangents(from.position, from.rightTangent, to.position, to.leftTangent, 0.5f);
        // The halves need new tangents at the old ends as well. Point 0 is already in the new list
        // when the last segment is split, so its copy there is patched; a later point is copied in
        // the next round, so changing the stored list is enough.
        points.back().rightTangent = Vector3(split.newTangent1, 0);
        (nextIndex == 0 ? points.front().leftTangent : leftTangents[nextIndex]) = Vector3(split.newTangent4, 0);
        points.push_back({Vector3(split.point, 0), Vector3(split.newTangent2, 0), Vector3(split.newTangent3, 0),
                          from.mode, from.height, from.spriteIndex});
    }
    // Without a split the stored lists have not been touched, so the record is unchanged.
    if (std::ssize(points) == PointCount()) return false;

    pointScale = std::max(pointScale, 1.f) * 2;
    // This resets the six lists alone; the placement, the layers and pointScale stay.
    Clear();
    for (const SplinePoint& point : points) {
        AddPoint(point);
    }
    FixTangentLengths();
    return true;
}
