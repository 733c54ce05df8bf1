/*
 * Splits a closed outline into the stretches that are level and smooth enough for grass. Find
 * takes a normal at each point, moves the outline inwards along it, and walks the result once,
 * opening and closing runs as points pass or fail the rules. The runs are then thinned, and those
 * that are too short are dropped.
 */
#include "level/presentation/scenery/grass/GrassRuns.h"

#include "engine/base/Math.h"

using GrassRuns::ControlPointList;
using GrassRuns::Points;

namespace {

constexpr float LeastSpacing = 0.5f;

Vector2 Before(const Points& loop, size_t index) {
    // Adding the size before taking 1 off keeps the unsigned index from passing below zero: index
    // 0 of 4 gives 3.
    return loop[(index + loop.size() - 1) % loop.size()];
}

Vector2 After(const Points& loop, size_t index) {
    return loop[(index + 1) % loop.size()];
}

// The normal to the left of the step: going right along a top, from (0, 0) to (1, 0), it is (0,
// 1). In a clockwise outline that is outwards.
Vector2 NormalOf(Vector2 from, Vector2 to) {
    return Math::Normalized(Vector2(from.y - to.y, to.x - from.x));
}

Points VertexNormals(const Points& outline) {
    Points normals;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vector2 point = outline[index];
        // Both edges count alike, whatever their length. Where a level top meets a wall, (0, 1)
        // and (1, 0) give about (0.71, 0.71), which fails a least upward part of 0.9.
        normals.push_back(
            Math::Normalized(NormalOf(Before(outline, index), point) + NormalOf(point, After(outline, index))));
    }
    return normals;
}

// Measured from the last point kept, so that a finely drawn curve keeps its shape.
ControlPointList Thinned(const ControlPointList& run) {
    ControlPointList thinned;
    for (const Vector2 point : run.ControlPoints) {
        if (thinned.ControlPoints.empty() || Math::Distance(thinned.EndPoint(), point) >= LeastSpacing) {
            thinned.Add(point);
        }
    }
    return thinned;
}

// A run that went all the way round ends a little past its start, rather than on it.
void CloseLoop(ControlPointList& run) {
    constexpr float Overlap = 0.05f;
    Points& points = run.ControlPoints;
    // From three points, two are left after the erase, so the end still has a point before it to
    // take its direction from.
    if (points.size() < 3 || Math::LengthSquared(run.StartPoint() - run.EndPoint()) > 1e-10f) return;
    points.erase(points.begin());
    const Vector2 end = run.EndPoint();
    points.push_back(end + Math::Normalized(end - points[points.size() - 2]) * Overlap);
}

} // namespace

float ControlPointList::CalculateDistance() const {
    float length = 0;
    for (size_t index = 1; index < ControlPoints.size(); ++index) {
        length += Math::Distance(ControlPoints[index - 1], ControlPoints[index]);
    }
    return length;
}

std::vector<ControlPointList> GrassRuns::Find(const Points& outline, const Rules& rules) {
    const Points normals = VertexNormals(outline);
    Points inset;
    for (size_t index = 0; index < outline.size(); ++index) {
        inset.push_back(outline[index] - normals[index] * rules.inset);
    }

    std::vector<ControlPointList> runs;
    bool isOpen = false;
    for (size_t index = 0; index < inset.size(); ++index) {
        const Vector2 point = inset[index];
        const float turn = Math::Angle(point - Before(inset, index), After(inset, index) - point);
        const bool grows = normals[index].y > rules.leastUp && turn < rules.sharpestTurn;
        if (grows && !isOpen) runs.push_back({{Before(inset, index)}});
        // The first point that fails is still added and ends the run. If the next point passes,
        // its run starts from that same point.
        if (grows || isOpen) runs.back().Add(point);
        isOpen = grows;
    }
    if (isOpen) CloseLoop(runs.back());

    std::ranges::transform(runs, runs.begin(), Thinned);
    // The length is taken after thinning, and one equal to the shortest is dropped too.
    std::erase_if(runs, [&rules](const ControlPointList& run) {
        return run.ControlPoints.size() < 2 || run.CalculateDistance() <= rules.shortest;
    });
    return runs;
}
