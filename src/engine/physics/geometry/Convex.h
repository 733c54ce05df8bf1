#pragma once

#include "engine/base/Vector.h"

#include <array>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <optional>
#include <span>

// A convex shape: up to eight counter-clockwise points, grown all round by a radius. One point makes a circle and
// two make a capsule, so one distance routine serves every collider and every query.
struct Convex {
    static constexpr int MaxPoints = 8;

    static Convex Circle(Vector2 centre, float radius);
    static Convex Capsule(Vector2 from, Vector2 to, float radius);
    static Convex Box(Vector2 centre, Vector2 size, float angle = 0);
    // The capsule that fills a turned box, along the box's y axis when `upright`.
    static Convex CapsuleInBox(Vector2 centre, Vector2 size, bool upright, float angle);
    static Convex Polygon(std::span<const Vector2> points);

    // Turned about the origin by a (cosine, sine) pair, then shifted.
    Convex Placed(Vector2 position, Vector2 turn) const;
    Convex Shifted(Vector2 offset) const { return Placed(offset, {1, 0}); }
    Vector2 Min() const;
    Vector2 Max() const;
    bool IsFinite() const;

    std::array<Vector2, MaxPoints> points{};
    int count = 0;
    float radius = 0;
};

// How two shapes lie to each other. The distance is negative when they overlap.
struct Gap {
    float distance = 0;
    // On the surface of the second shape.
    Vector2 point{};
    // From the second shape toward the first.
    Vector2 normal{0, 1};
};

// Where a moving shape first touches a still one.
struct Impact {
    // Of the travel; 0 when they overlap at the start.
    float fraction = 0;
    // On the still shape, with its outward normal.
    Vector2 point{};
    Vector2 normal{0, 1};
};

Gap GapBetween(const Convex& first, const Convex& second);
std::optional<Impact> Sweep(const Convex& moving, Vector2 travel, const Convex& still);

namespace Planar {

inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// `turn` is a (cosine, sine) pair.
inline Vector2 Turned(Vector2 point, Vector2 turn) {
    return {turn.x * point.x - turn.y * point.y, turn.y * point.x + turn.x * point.y};
}

Vector2 TurnOf(float degrees);
bool IsFinite(Vector2 point);
Vector2 ClosestOnSegment(Vector2 point, Vector2 from, Vector2 to);

} // namespace Planar
