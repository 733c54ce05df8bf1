#pragma once

#include "engine/base/Rect.h"

#include <optional>
#include <vector>

// Joins overlapping outlines. An outline is a list of points whose last joins the first; edge i starts at point i.
namespace OutlineUtils {

using Outline = std::vector<Vector2>;

// Points closer than this count as one.
inline constexpr float Epsilon = 1e-6f;

// A point of a combined outline: a crossing of the two, or a point copied from one, whose index in the other is -1.
struct Intersection {
    Vector2 Position{};
    // The edge of each outline on which it lies, and how far along it as a fraction of its length.
    int IndexA = -1;
    int IndexB = -1;
    float PosA = 0;
    float PosB = 0;
};

// The clockwise outline around two clockwise outlines whose edges cross. None for any other pair, and for an outline
// with a doubled point.
std::optional<std::vector<Intersection>> GetCombinedOutline(const Outline& outlineA, const Outline& outlineB);
std::optional<std::vector<Intersection>> GetCombinedOutline(const std::vector<Vector3>& outlineA,
                                                            const std::vector<Vector3>& outlineB);
Outline GetOutline2D(const std::vector<Vector3>& outline);

// Negative for a clockwise outline.
float GetPolygonArea(const Outline& outline);
bool IsClockwiseWinding(const Outline& outline);
// Around `count` points from startIndex, or around all. None for fewer than two points.
std::optional<Rect> GetOutlineBoundingBox(const Outline& outline, int startIndex = 0, int count = 0);

// Unlike Rect's own tests, these two include all four sides.
bool RectsOverlap(const Rect& a, const Rect& b);
bool RectContainsPoint(const Rect& rect, Vector2 point);

// An edge's start belongs to it and its end does not. Parallel edges never cross.
std::optional<Vector2> GetEdgeIntersectionPoint(Vector2 startA, Vector2 endA, Vector2 startB, Vector2 endB);

} // namespace OutlineUtils
