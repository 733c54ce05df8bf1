#pragma once

#include "engine/base/Vector.h"

// An axis-aligned rectangle: its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vector2 center, Vector2 size) {
        return FromMinMax(center - size / 2.f, center + size / 2.f);
    }

    float XMin() const { return x; }
    float XMax() const { return x + width; }
    float YMin() const { return y; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Extents() const { return Size() / 2.f; }
    Vector2 Center() const { return Min() + Extents(); }
    // The point at fractions of the size: (0, 0) is the lower left corner and (1, 1) the upper right.
    Vector2 PointAt(Vector2 fraction) const { return Min() + Size() * fraction; }

    // The lower and left edges are inside, the others are not.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    Vector2 ClosestPoint(Vector2 point) const;

    Rect Including(Vector2 point) const;
    Rect Including(const Rect& other) const;
    // Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    // Grown by the margin on every side.
    Rect Expanded(Vector2 margin) const { return FromMinMax(Min() - margin, Max() + margin); }
    Rect Moved(Vector2 offset) const { return {x + offset.x, y + offset.y, width, height}; }

    bool operator==(const Rect&) const = default;
};
