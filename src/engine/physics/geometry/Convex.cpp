/*
 * Measures the gap between convex shapes and finds when a moving one first touches a still one. A
 * shape is a core of points with a radius around it: GapBetween measures the cores and then takes
 * off the radii, and Sweep repeats that measurement as it moves forward. Overlapping cores are
 * judged by their edges, separate ones mostly by their nearest points. In each Gap the point lies
 * on the second shape and the normal leads from it toward the first. Corners have to run
 * counterclockwise for edge normals to point outward.
 */
#include "engine/physics/geometry/Convex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float Tiny = 1e-6f;
constexpr float SweepTolerance = 1e-4f;
constexpr int MaxSweepSteps = 24;

// The last point is followed by the first. A segment thus has two edges, there and back, with
// opposite normals, and a single point has one of no length.
Vector2 NextPoint(const Convex& shape, int index) {
    return shape.points[index + 1 == shape.count ? 0 : index + 1];
}

// The edge of `shape` that the points of `other` lie furthest outside of, with the deepest of those points.
Gap BestEdge(const Convex& shape, const Convex& other) {
    // A single point has no usable edge and returns this, so it loses every comparison with a real
    // edge.
    Gap best{-Infinity};
    for (int i = 0; i < shape.count; ++i) {
        const Vector2 edge = NextPoint(shape, i) - shape.points[i];
        const float length = glm::length(edge);
        if (length < Tiny) {
            continue;
        }
        // Edge (2, 0), the bottom of a counterclockwise shape, gives (0, -1), which is outward.
        Gap deepest{Infinity, {}, Vector2(edge.y, -edge.x) / length};
        for (int j = 0; j < other.count; ++j) {
            const float height = glm::dot(other.points[j] - shape.points[i], deepest.normal);
            if (height < deepest.distance) {
                deepest.distance = height;
                deepest.point = other.points[j];
            }
        }
        // If even the deepest point is outside an edge, that edge parts the shapes. For a box from
        // -1 to 1 and a point at (3, 0), the right edge gives 2 and wins over -1, -1 and -4.
        if (deepest.distance > best.distance) {
            best = deepest;
        }
    }
    return best;
}

Gap GapBetweenOutlines(const Convex& first, const Convex& second) {
    float bestSquared = Infinity;
    Vector2 onFirst{};
    Vector2 onSecond{};
    const auto consider = [&](Vector2 a, Vector2 b) {
        const float squared = glm::dot(a - b, a - b);
        if (squared < bestSquared) {
            bestSquared = squared;
            onFirst = a;
            onSecond = b;
        }
    };
    // Between separate outlines, a shortest connection can always be found that starts at a corner
    // of one of them, so corners against edges, both ways, are enough.
    for (int i = 0; i < first.count; ++i) {
        for (int j = 0; j < second.count; ++j) {
            const Vector2 a = first.points[i];
            const Vector2 b = second.points[j];
            consider(a, Planar::ClosestOnSegment(a, b, NextPoint(second, j)));
            if (first.count > 1) {
                consider(Planar::ClosestOnSegment(b, a, NextPoint(first, i)), b);
            }
        }
    }
    const float distance = std::sqrt(bestSquared);
    // Points that coincide give no direction, so a fixed one stands in and avoids dividing by
    // zero.
    return {distance, onSecond, distance > Tiny ? (onFirst - onSecond) / distance : Vector2(0, 1)};
}

// The gap with both radii left out.
Gap GapBetweenCores(const Convex& first, const Convex& second) {
    const Gap ofSecond = BestEdge(second, first);
    const Gap ofFirst = BestEdge(first, second);
    const float widest = std::max(ofFirst.distance, ofSecond.distance);
    // Points and segments have no inside: when they are in line, no edge parts them however far apart they are.
    const bool hasInside = first.count > 2 || second.count > 2;
    // Segments from (0, 0) to (1, 0) and from (3, 0) to (4, 0) have widest 0 though they are 2
    // apart, so thin shapes must be clearly below 0 to count as crossing. Two single points have
    // no edges and never do.
    const bool overlapping = hasInside ? widest <= 0 : widest > -Infinity && widest < -SweepTolerance;
    if (!overlapping) {
        const Gap apart = GapBetweenOutlines(first, second);
        // Very close to an edge, its own normal is more exact than the direction between the nearest points.
        if (!hasInside || apart.distance - widest > SweepTolerance / 2 || apart.distance > 100 * SweepTolerance) {
            // Corner to corner, edges fall short: from a box corner at (1, 1) to a point at (2, 2)
            // they say 1, but the distance is 1.41.
            return apart;
        }
    }
    if (ofSecond.distance >= ofFirst.distance) {
        // The point found belongs to the first shape, so it is moved back along the normal onto
        // the second. In the other case it already lies on the second, and only the normal needs
        // turning round.
        return {widest, ofSecond.point - ofSecond.normal * widest, ofSecond.normal};
    }
    return {widest, ofFirst.point, -ofFirst.normal};
}

} // namespace

Vector2 Planar::TurnOf(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

bool Planar::IsFinite(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

Vector2 Planar::ClosestOnSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float squared = glm::dot(along, along);
    // A segment of no length would divide by zero below.
    if (squared == 0) {
        return from;
    }
    return from + along * std::clamp(glm::dot(point - from, along) / squared, 0.0f, 1.0f);
}

Convex Convex::Circle(Vector2 centre, float radius) {
    return {{centre}, 1, std::abs(radius)};
}

Convex Convex::Capsule(Vector2 from, Vector2 to, float radius) {
    // Equal ends become a single point, which avoids edges of no length.
    return {{from, to}, from == to ? 1 : 2, std::abs(radius)};
}

Convex Convex::Box(Vector2 centre, Vector2 size, float angle) {
    const Vector2 half = glm::abs(size) / 2.0f;
    // A box this thin becomes a segment between opposite corners, as its short edges would be too
    // small to give dependable normals.
    const bool flat = std::min(half.x, half.y) < SweepTolerance;
    const Convex box = flat ? Capsule(-half, half, 0)
                            : Convex{{-half, Vector2(half.x, -half.y), half, Vector2(-half.x, half.y)}, 4, 0};
    return box.Placed(centre, Planar::TurnOf(angle));
}

Convex Convex::CapsuleInBox(Vector2 centre, Vector2 size, bool upright, float angle) {
    const Vector2 half = glm::abs(size) / 2.0f;
    const float radius = upright ? half.x : half.y;
    // Upright in a box of 1 by 3, the radius is 0.5 and the ends are (0, -1) and (0, 1). If the
    // box is shorter than the capsule is wide, the ends meet and it is a circle.
    const Vector2 end = glm::max(half - radius, Vector2(0));
    return Capsule(-end, end, radius).Placed(centre, Planar::TurnOf(angle));
}

Convex Convex::Polygon(std::span<const Vector2> points) {
    Convex polygon;
    // Points beyond MaxPoints are left out. The rest must be convex and counterclockwise, which is
    // not checked here.
    polygon.count = std::min(static_cast<int>(points.size()), MaxPoints);
    std::copy_n(points.begin(), polygon.count, polygon.points.begin());
    return polygon;
}

Convex Convex::Placed(Vector2 position, Vector2 turn) const {
    Convex placed = *this;
    for (int i = 0; i < count; ++i) {
        // Turns about the shape's own origin first, then moves it; the radius is unaffected.
        placed.points[i] = position + Planar::Turned(points[i], turn);
    }
    return placed;
}

Vector2 Convex::Min() const {
    Vector2 min = points[0];
    for (int i = 1; i < count; ++i) {
        min = glm::min(min, points[i]);
    }
    return min - radius;
}

Vector2 Convex::Max() const {
    Vector2 max = points[0];
    for (int i = 1; i < count; ++i) {
        max = glm::max(max, points[i]);
    }
    return max + radius;
}

bool Convex::IsFinite() const {
    return std::isfinite(radius) && std::all_of(points.begin(), points.begin() + count, Planar::IsFinite);
}

Gap GapBetween(const Convex& first, const Convex& second) {
    Gap gap = GapBetweenCores(first, second);
    gap.distance -= first.radius + second.radius;
    // Moves the point from the core to the rim. With circles of radius 2 at (5, 0) and 1 at (0,
    // 0), the distance is 5 - 3 = 2 and the point (1, 0).
    gap.point += gap.normal * second.radius;
    return gap;
}

// Advances to the plane that parts the shapes, again and again; it can never step past the first touch.
std::optional<Impact> Sweep(const Convex& moving, Vector2 travel, const Convex& still) {
    float fraction = 0;
    for (int step = 0; step < MaxSweepSteps; ++step) {
        const Gap gap = GapBetween(moving.Shifted(travel * fraction), still);
        // Shapes that touch or overlap at the start return here with fraction 0.
        if (gap.distance <= SweepTolerance) {
            return Impact{fraction, gap.point, gap.normal};
        }
        // How far the whole travel leads toward the parting plane. If it leads along it or away,
        // the shapes can never meet.
        const float approach = -glm::dot(travel, gap.normal);
        if (approach <= Tiny) {
            return std::nullopt;
        }
        // With a gap of 4 and travel of 10 straight at it, the fraction becomes 0.4. On a slanted
        // approach this falls short of the touch, and the next step measures again.
        fraction += gap.distance / approach;
        if (fraction > 1) {
            return std::nullopt;
        }
    }
    // Running out of steps counts as a miss.
    return std::nullopt;
}
