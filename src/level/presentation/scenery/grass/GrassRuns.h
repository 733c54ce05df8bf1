#pragma once

#include <vector>

#include "engine/base/Vector.h"

// Finds the stretches of a ground's outline on which grass grows. Safe on any thread.
namespace GrassRuns {

using Points = std::vector<Vector2>;

// One stretch of grass, from its start point to its end point.
struct ControlPointList {
    Points ControlPoints;

    Vector2 StartPoint() const { return ControlPoints.front(); }
    Vector2 EndPoint() const { return ControlPoints.back(); }
    void Add(Vector2 point) { ControlPoints.push_back(point); }
    void Add(const Points& points) { ControlPoints.insert(ControlPoints.end(), points.begin(), points.end()); }
    // Along its points.
    float CalculateDistance() const;
};

struct Rules {
    float leastUp;
    float sharpestTurn;
    float shortest;
    float inset;
};

// The outline is closed and clockwise. A run takes in the point before and the point after its grassy ones.
std::vector<ControlPointList> Find(const Points& outline, const Rules& rules);

} // namespace GrassRuns
