#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

// A smooth curve through points in its object's space. The parameter runs from 0 to 1 in one equal share for each
// point, so an open curve reaches its last point a share early. Without points it is its object's position.
class Spline : public Component {
    DESCRIBED(Spline, Component)

public:
    Vector2 Evaluate(float t) const { return ToWorld(EvaluateLocal(t)); }
    Vector2 EvaluateLocal(float t) const;
    // Segment i runs from point i + 1 to point i + 2.
    Vector2 EvaluateLocal(int i, float t) const { return Evaluate(i, points, loop, t); }
    static Vector2 Evaluate(int i, const std::vector<Vector2>& pointList, bool loop, float t);
    Vector2 ToWorld(Vector2 local) const;

    // All of these are in the world.
    Vector2 GetForwardTangent(float t) const;
    float GetClosestTAtPoint(Vector2 point) const;
    Vector2 GetClosestPointOnSpline(Vector2 point) const { return Evaluate(GetClosestTAtPoint(point)); }
    Vector2 GetWorldSpacePointAtIndex(int index) const;
    // An index, or -1 when nothing is near.
    int GetClosestSegment(Vector2 wp) const;
    int GetClosestPoint(Vector2 wp) const;

    int Count() const { return static_cast<int>(points.size()); }
    // Adds a point on the curve half way to the next.
    void Refine(int p);
    // Always leaves three.
    void DeletePoint(int pointIndex);

    std::vector<Vector2> points;
    // Only stored with a rail.
    int segments = 9;
    bool loop = false;
};
