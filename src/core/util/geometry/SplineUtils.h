#pragma once

#include "engine/base/Vector.h"

// One cubic segment, given by its two ends and their tangents.
namespace SplineUtils {

// In these three tangent2 is the direction of travel at point2, and the offset is clamped to 0..1.
Vector2 CalculatePoint(Vector2 point1, Vector2 tangent1, Vector2 point2, Vector2 tangent2, float offset);
Vector2 CalculateTangent(Vector2 point1, Vector2 tangent1, Vector2 point2, Vector2 tangent2, float offset);
// How far the curve lies off its chord, along the chord's normal.
Vector2 ApproximatePointOffset(Vector2 point1, Vector2 tangent1, Vector2 point2, Vector2 tangent2, float offset);

// The two halves of a segment. Tangents are offsets from their point, in the order they are passed along the curve.
struct Split {
    Vector2 point;
    Vector2 newTangent1; // forward from point1
    Vector2 newTangent2; // backward from the new point
    Vector2 newTangent3; // forward from the new point
    Vector2 newTangent4; // backward from point2
};

// Here tangent2 points backward from point2.
Split SolvePointAndTangents(Vector2 point1, Vector2 tangent1, Vector2 point2, Vector2 tangent2, float t);

} // namespace SplineUtils
