/*
 * Answers questions about a solid made of convex pieces: whether it touches something, how far off
 * it is and where a moving shape first hits it. Touch and impact queries drop pieces by cheap
 * bounds tests before GapBetween or Sweep does the exact work. Place writes a turned and shifted
 * copy into another shape, and the queries read the coordinates as the pieces hold them.
 */
#include "engine/physics/geometry/Shape.h"

#include "engine/physics/geometry/Outline.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

// Both comparisons include equality, so boxes that only share an edge still count as near.
bool IsNear(const Convex& piece, Vector2 min, Vector2 max) {
    return glm::all(glm::lessThanEqual(piece.Min(), max)) && glm::all(glm::lessThanEqual(min, piece.Max()));
}

// Whether a line passes close enough to a piece to be worth a sweep; most pieces under a long cast do not.
bool IsNearLine(const Convex& piece, Vector2 from, Vector2 travel, float reach) {
    // A circle round the piece's bounds stands in for it. Bounds of 2 by 2 give a radius of about
    // 1.41, so with a reach of 0.5 the piece is skipped once the line passes more than 1.91 from
    // its centre.
    const Vector2 centre = (piece.Min() + piece.Max()) / 2.0f;
    const float radius = glm::distance(centre, piece.Max());
    return glm::distance(centre, Planar::ClosestOnSegment(centre, from, from + travel)) <= radius + reach;
}

} // namespace

void Shape::Place(Vector2 position, Vector2 turn, Shape& placed) const {
    placed.pieces.resize(pieces.size());
    std::ranges::transform(pieces, placed.pieces.begin(),
                           [=](const Convex& piece) { return piece.Placed(position, turn); });
    placed.outline.resize(outline.size());
    std::ranges::transform(outline, placed.outline.begin(),
                           [=](Vector2 point) { return position + Planar::Turned(point, turn); });
}

Rect Shape::Bounds() const {
    // Starts inside out, so that the first piece sets both corners.
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const Convex& piece : pieces) {
        min = glm::min(min, piece.Min());
        max = glm::max(max, piece.Max());
    }
    return Rect::FromMinMax(min, max);
}

bool Shape::Touches(const Convex& convex, float tolerance) const {
    const Vector2 min = convex.Min() - tolerance;
    const Vector2 max = convex.Max() + tolerance;
    return std::ranges::any_of(pieces, [&](const Convex& piece) {
        return IsNear(piece, min, max) && GapBetween(convex, piece).distance <= tolerance;
    });
}

bool Shape::Touches(const Shape& other, float tolerance) const {
    return std::ranges::any_of(pieces, [&](const Convex& piece) { return other.Touches(piece, tolerance); });
}

Gap Shape::GapTo(Vector2 point) const {
    // Inside a shape that was cut up, the nearest edge of a piece may be a cut and not the
    // surface, so the outline is measured instead. Without one only the first piece counts.
    if (!outline.empty()) {
        return Outline::GapTo(outline, point);
    }
    return IsEmpty() ? Gap{Infinity, point} : GapBetween(Convex::Circle(point, 0), pieces.front());
}

Gap Shape::GapTo(const Shape& first) const {
    Gap least{Infinity};
    for (const Convex& theirs : first.pieces) {
        for (const Convex& piece : pieces) {
            // Their piece goes first, so the normal points from this shape toward `first`.
            const Gap gap = GapBetween(theirs, piece);
            least = gap.distance < least.distance ? gap : least;
        }
    }
    return least;
}

std::optional<Impact> Shape::FirstImpact(const Convex& moving, Vector2 travel) const {
    constexpr float Margin = 0.001f;
    // The box covers the whole path: a travel of (-3, 0) moves min by -3 and leaves max where it
    // was.
    const Vector2 min = moving.Min() + glm::min(travel, Vector2(0)) - Margin;
    const Vector2 max = moving.Max() + glm::max(travel, Vector2(0)) + Margin;
    const Vector2 centre = (moving.Min() + moving.Max()) / 2.0f;
    const float reach = glm::distance(centre, moving.Max()) + Margin;
    std::optional<Impact> first;
    for (const Convex& piece : pieces) {
        if (!IsNear(piece, min, max) || !IsNearLine(piece, centre, travel, reach)) {
            continue;
        }
        const auto impact = Sweep(moving, travel, piece);
        if (impact && (!first || impact->fraction < first->fraction)) {
            first = impact;
        }
    }
    return first;
}
