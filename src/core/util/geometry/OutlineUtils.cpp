/*
 * Merges two clockwise outlines into the one that runs around both. GetCombinedOutline refuses
 * pairs it cannot join, then reduces each outline to the edges near the other's box.
 * CollectIntersections walks from a point outside the other outline and changes over at each
 * crossing, and Combine strings those crossings together with the outline points between them. A
 * Shape only refers to its outline, which must outlive it. The walks always follow their first
 * argument, so sides are swapped with Flipped wherever the other outline is followed.
 */
#include "core/util/geometry/OutlineUtils.h"

#include "engine/base/Math.h"

#include <algorithm>

namespace OutlineUtils {
namespace {

// Ends a walk that never closes.
constexpr size_t MaxIntersections = 100;

using Intersections = std::vector<Intersection>;

bool Coincide(Vector2 a, Vector2 b) {
    return Math::Distance(a, b) <= Epsilon;
}

// The index may run past the end, as it does for the last edge, but must not be negative.
Vector2 PointAt(const Outline& outline, int index) {
    return outline[index % outline.size()];
}

// An outline with those of its edges that come near the other outline.
struct Shape {
    const Outline& outline;
    std::vector<int> edges;
    // The first of those edges that starts outside the other's box.
    int outsideIndex = -1;

    int Count() const { return static_cast<int>(edges.size()); }
    // Positions count within edges, not within the outline: with edges 2, 3 and 7, position 3
    // wraps to edge 2.
    int EdgeAt(int position) const { return edges[position % Count()]; }
    int PositionOf(int edge) const { return static_cast<int>(std::ranges::find(edges, edge) - edges.begin()); }
    Vector2 Start(int edge) const { return outline[edge]; }
    Vector2 End(int edge) const { return PointAt(outline, edge + 1); }
    float Along(int edge, Vector2 point) const { return Math::Distance(Start(edge), point); }
    // IsSoundOutline has ruled out edges without length, which would divide by zero here.
    float Fraction(int edge, Vector2 point) const { return Along(edge, point) / Along(edge, End(edge)); }
};

Intersection Flipped(const Intersection& point) {
    return {point.Position, point.IndexB, point.IndexA, point.PosB, point.PosA};
}

void AppendOutlinePoint(Outline& target, Vector2 point) {
    if (target.empty() || !Coincide(target.back(), point)) {
        target.push_back(point);
    }
}

// The points from one index to another, both included and wrapping; the last is left out when it closes the loop.
void AppendOutlinePoints(Outline& target, const Outline& outline, int from, int to) {
    for (int index = from;; index = (index + 1) % static_cast<int>(outline.size())) {
        if (index != to || target.empty() || !Coincide(outline[index], target.front())) {
            AppendOutlinePoint(target, outline[index]);
        }
        if (index == to) {
            return;
        }
    }
}

// A copy loses a point that lies on its predecessor, or a last point that lies on the first.
bool IsSoundOutline(const Outline& outline) {
    if (outline.size() < 3) {
        return false;
    }
    Outline copy;
    AppendOutlinePoints(copy, outline, 0, static_cast<int>(outline.size()) - 1);
    // Both outlines must turn the same way, because the walks follow each of them only forwards.
    return copy.size() == outline.size() && IsClockwiseWinding(outline);
}

Shape GetOverlappingEdges(const Outline& outline, const Rect& boundingBox) {
    Shape shape{outline, {}};
    for (int edge = 0; edge < std::ssize(outline); ++edge) {
        if (!RectsOverlap(*GetOutlineBoundingBox(outline, edge, 2), boundingBox)) {
            continue;
        }
        shape.edges.push_back(edge);
        // A start outside the box is surely outside the other outline; one inside the box could be
        // either.
        if (shape.outsideIndex < 0 && !RectContainsPoint(boundingBox, outline[edge])) {
            shape.outsideIndex = edge;
        }
    }
    return shape;
}

std::optional<Intersection> Cross(const Shape& a, int edgeA, const Shape& b, int edgeB) {
    const auto point = GetEdgeIntersectionPoint(a.Start(edgeA), a.End(edgeA), b.Start(edgeB), b.End(edgeB));
    if (!point) {
        return std::nullopt;
    }
    return Intersection{*point, edgeA, edgeB, a.Fraction(edgeA, *point), b.Fraction(edgeB, *point)};
}

// Walks a from one of its edges to the nearest crossing with b.
std::optional<Intersection> GetFirstIntersection(const Shape& a, const Shape& b, int fromEdge) {
    const int startA = a.PositionOf(fromEdge);
    std::optional<Intersection> nearest;
    // The loop over b runs to its end before nearest is tested, so of crossings at 0.7 and 0.2 of
    // an edge the one at 0.2 is kept.
    for (int step = 0; step < a.Count() && !nearest; ++step) {
        for (const int edgeB : b.edges) {
            const auto candidate = Cross(a, a.EdgeAt(startA + step), b, edgeB);
            if (candidate && (!nearest || candidate->PosA < nearest->PosA)) {
                nearest = candidate;
            }
        }
    }
    return nearest;
}

// Walks a on from a crossing to another.
std::optional<Intersection> GetNextIntersection(const Shape& a, const Shape& b, const Intersection& previous) {
    const int startA = a.PositionOf(previous.IndexA);
    const int startB = b.PositionOf(previous.IndexB);
    // On the starting edge only crossings further along count. One step more than there are edges
    // brings that edge up again, now for the part before the previous crossing too.
    for (int step = 0; step <= a.Count(); ++step) {
        const int edgeA = a.EdgeAt(startA + step);
        for (int i = step == 0 ? 1 : 0; i <= b.Count(); ++i) {
            const auto candidate = Cross(a, edgeA, b, b.EdgeAt(startB + i));
            // Wider than Epsilon, so that rounding does not let the previous crossing pass for a
            // new one.
            if (!candidate || Math::Distance(candidate->Position, previous.Position) < 100 * Epsilon) {
                continue;
            }
            if (step > 0 || a.Along(edgeA, candidate->Position) > a.Along(edgeA, previous.Position)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

// The crossings in pairs: where the way round leaves a for b, and where it comes back.
Intersections CollectIntersections(const Shape& a, const Shape& b) {
    Intersections found;
    std::optional<Intersection> leaving = GetFirstIntersection(a, b, a.outsideIndex);
    while (leaving && found.size() < MaxIntersections) {
        if (!found.empty() && leaving->IndexA == found[0].IndexA && leaving->IndexB == found[0].IndexB) {
            break;
        }
        found.push_back(*leaving);
        // The walk now follows b, so the crossing goes in flipped and the answer is flipped back.
        // Without an answer the number of crossings stays odd, which Combine refuses.
        const auto returning = GetNextIntersection(b, a, Flipped(*leaving));
        if (!returning) {
            break;
        }
        found.push_back(Flipped(*returning));
        leaving = GetNextIntersection(a, b, found.back());
    }
    return found;
}

// Where a crossing falls on an outline's own point, the one appended first is kept and its double
// dropped.
void AppendOutlineIntersection(Intersections& target, const Intersection& point) {
    if (target.empty() || !Coincide(target.back().Position, point.Position)) {
        target.push_back(point);
    }
}

enum class Side { A, B };

// A point of one outline, with its index on that outline's side.
void AppendOutlinePointAsIntersectionPoint(Intersections& target, const Outline& outline, int index, Side side) {
    const Intersection point{outline[index], index};
    AppendOutlineIntersection(target, side == Side::A ? point : Flipped(point));
}

// Appends the points of one outline that lie between two crossings.
void AppendOutlinePointsAsIntersectionPoints(Intersections& target, const Outline& outline, Side side,
                                             Intersection from, Intersection to) {
    if (side == Side::B) {
        from = Flipped(from);
        to = Flipped(to);
    }
    // With both crossings on one edge and the second further on, no outline point lies between
    // them. If the second lies behind, the walk goes all the way round, which is why the loop
    // tests its condition last.
    if (from.IndexA == to.IndexA && to.PosA >= from.PosA) {
        return;
    }
    int index = from.IndexA;
    do {
        index = (index + 1) % static_cast<int>(outline.size());
        const bool closes = index == to.IndexA && Coincide(outline[index], target.front().Position);
        if (!closes) {
            AppendOutlinePointAsIntersectionPoint(target, outline, index, side);
        }
    } while (index != to.IndexA);
}

std::optional<Intersections> Combine(const Shape& a, const Shape& b) {
    const Intersections crossings = CollectIntersections(a, b);
    if (crossings.empty() || crossings.size() % 2 != 0) {
        return std::nullopt;
    }
    Intersections result;
    // Even crossings leave a for b, odd ones come back. For squares from (0, 0) to (2, 2) and from
    // (1, 1) to (3, 3) they are (1, 2) and (2, 1); between them come (1, 3), (3, 3), (3, 1) from
    // b, and after them (2, 0), (0, 0), (0, 2) from a. The remainder leads the last stretch back
    // to the first crossing.
    for (size_t i = 0; i < crossings.size(); i += 2) {
        AppendOutlineIntersection(result, crossings[i]);
        AppendOutlinePointsAsIntersectionPoints(result, b.outline, Side::B, crossings[i], crossings[i + 1]);
        AppendOutlineIntersection(result, crossings[i + 1]);
        AppendOutlinePointsAsIntersectionPoints(result, a.outline, Side::A, crossings[i + 1],
                                                crossings[(i + 2) % crossings.size()]);
    }
    return result;
}

} // namespace

std::optional<Intersections> GetCombinedOutline(const Outline& outlineA, const Outline& outlineB) {
    // Must come first: it ensures the points without which the boxes below would be empty.
    if (!IsSoundOutline(outlineA) || !IsSoundOutline(outlineB)) {
        return std::nullopt;
    }
    const Rect boxA = *GetOutlineBoundingBox(outlineA);
    const Rect boxB = *GetOutlineBoundingBox(outlineB);
    // With equal boxes neither outline has a point outside the other's box, and so no place to
    // start a walk.
    if (!RectsOverlap(boxA, boxB) || boxA == boxB) {
        return std::nullopt;
    }
    const Shape a = GetOverlappingEdges(outlineA, boxB);
    const Shape b = GetOverlappingEdges(outlineB, boxA);
    if (a.edges.empty() || b.edges.empty() || (a.outsideIndex < 0 && b.outsideIndex < 0)) {
        return std::nullopt;
    }
    if (a.outsideIndex >= 0) {
        return Combine(a, b);
    }
    // The walk must begin outside the other outline, so b leads here; flipping afterwards makes
    // IndexA refer to outlineA again.
    auto result = Combine(b, a);
    if (result) {
        std::ranges::transform(*result, result->begin(), Flipped);
    }
    return result;
}

std::optional<Intersections> GetCombinedOutline(const std::vector<Vector3>& outlineA,
                                                const std::vector<Vector3>& outlineB) {
    return GetCombinedOutline(GetOutline2D(outlineA), GetOutline2D(outlineB));
}

Outline GetOutline2D(const std::vector<Vector3>& outline) {
    return {outline.begin(), outline.end()};
}

float GetPolygonArea(const Outline& outline) {
    float area = 0;
    for (int i = 0; i < std::ssize(outline); ++i) {
        const Vector2 next = PointAt(outline, i + 1);
        // Adds the signed area between the edge and the x axis. The clockwise square (0, 0), (0,
        // 1), (1, 1), (1, 0) gets -1 from its top edge and 0 from the others.
        area += (outline[i].x - next.x) * (outline[i].y + next.y) * 0.5f;
    }
    return area;
}

bool IsClockwiseWinding(const Outline& outline) {
    return GetPolygonArea(outline) < 0;
}

std::optional<Rect> GetOutlineBoundingBox(const Outline& outline, int startIndex, int count) {
    if (outline.size() < 2) {
        return std::nullopt;
    }
    Vector2 min = PointAt(outline, startIndex);
    Vector2 max = min;
    // Indices wrap, so a count of 2 gives the box of a single edge, even of the last one.
    for (int i = 1; i < (count < 1 ? std::ssize(outline) : count); ++i) {
        const Vector2 point = PointAt(outline, startIndex + i);
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::FromMinMax(min, max);
}

bool RectsOverlap(const Rect& a, const Rect& b) {
    return b.XMax() >= a.XMin() && b.XMin() <= a.XMax() && b.YMax() >= a.YMin() && b.YMin() <= a.YMax();
}

bool RectContainsPoint(const Rect& rect, Vector2 point) {
    return RectsOverlap(rect, {point.x, point.y, 0, 0});
}

std::optional<Vector2> GetEdgeIntersectionPoint(Vector2 startA, Vector2 endA, Vector2 startB, Vector2 endB) {
    const Vector2 directionA = Math::Normalized(endA - startA);
    const Vector2 directionB = Math::Normalized(endB - startB);
    const float cross = Math::Cross(directionA, directionB);
    if (std::abs(cross) <= Epsilon) {
        return std::nullopt;
    }
    // Both directions have length 1, so this is a distance. For an edge from (0, 0) to (4, 0) and
    // one from (1, 2) to (1, -2) it is 1, and the point is (1, 0).
    const float along = Math::Cross(directionB, startA - startB) / cross;
    const Vector2 point = startA + directionA * along;
    const float lengthB = Math::Distance(startB, endB);
    const bool onA = along >= 0 && along < Math::Distance(startA, endA);
    // The point is already on B's line; when it is no further from either end than B is long, it
    // lies between them.
    const bool onB = Math::Distance(startB, point) <= lengthB && Math::Distance(endB, point) <= lengthB;
    if (!onA || !onB || Coincide(point, endB) || (Coincide(point, startB) && cross < 0)) {
        return std::nullopt;
    }
    return point;
}

} // namespace OutlineUtils
