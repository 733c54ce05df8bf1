#pragma once

#include "engine/base/Rect.h"
#include "engine/physics/geometry/Convex.h"

#include <vector>

// The solid area of a collider. It is empty when scaling or bad input has left it none.
struct Shape {
    // Overwrites `placed`, reusing its memory.
    void Place(Vector2 position, Vector2 turn, Shape& placed) const;
    bool IsEmpty() const { return pieces.empty(); }
    // The shape must not be empty.
    Rect Bounds() const;

    bool Touches(const Convex& convex, float tolerance) const;
    bool Touches(const Shape& other, float tolerance) const;
    // The gaps are infinite for an empty shape. The one to a point is exact inside the shape too.
    Gap GapTo(Vector2 point) const;
    Gap GapTo(const Shape& first) const;
    std::optional<Impact> FirstImpact(const Convex& moving, Vector2 travel) const;

    std::vector<Convex> pieces;
    // The edge of a shape that had to be cut into pieces.
    std::vector<Vector2> outline;
};
