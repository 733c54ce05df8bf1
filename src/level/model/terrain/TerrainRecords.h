#pragma once

#include <vector>

#include "engine/render/spline/ShapeSpline.h"
#include "level/model/data/PlacementRecords.h"

// The control points of a closed outline, as a level file stores them: six lists with an entry for each point.
struct SplineLists {
    // False when a list is shorter than the positions. Nothing else here may be used on such a record.
    bool IsComplete() const;
    int PointCount() const { return static_cast<int>(splinePositions.size()); }
    SplinePoint Point(int index) const;
    void Append(const SplinePoint& point);
    void Clear();

    std::vector<Vector3> splinePositions;
    std::vector<Vector3> leftTangents;
    std::vector<Vector3> rightTangents;
    std::vector<TangentMode> shapeTangentModes;
    std::vector<float> heights;
    std::vector<int> spriteIndexes;
};

// A piece of ground, with the geometry that merging overlapping pieces needs. Its points are relative to `position`.
struct SpriteShapeObjectData : ObjectData, SplineLists {
    DESCRIBED(SpriteShapeObjectData, ObjectData)

    // The centre of the bounding box, with the first point's z.
    static Vector3 FindCenterPoint(const std::vector<Vector3>& points);
    static bool IsStraightLine(Vector2 point1, Vector2 point2, Vector2 tangent1, Vector2 tangent2);

    std::vector<Vector2> GetGlobalSplinePositions() const;
    // How far the curve lies off the chord that starts at that point, at `offset` (0 to 1) along it.
    Vector3 GetInterpolatedPointOffset(int index, float offset) const;

    // These drop a point that all but coincides with the first or the last.
    void AddPoint(const SplinePoint& point);
    void AddPoint(Vector3 pointPosition, Vector3 leftTangent, Vector3 rightTangent);
    void AddPointFromAnotherSpline(const SpriteShapeObjectData& other, int index);

    // Shortens tangents that reach too near to their neighbour.
    void FixTangentLengths();
    // Splits every curved segment in two. False when there is none.
    bool IncreasePointCount();

    int sortingLayer = 0;
    int sortingLayerOrder = 0;
    bool excludeFromCombining = false;
    // Doubles with every split, so that the shape is not drawn in ever more detail.
    float pointScale = 1;
};

struct BouncyTerrainObjectData : SplineLists {
    DESCRIBED(BouncyTerrainObjectData)

    int instanceId = 0;
    int sortingLayer = 0;
    int sortingLayerOrder = 0;
};
