/*
 * Tests and combines rectangles through their corners, taking sizes as not negative.
 */
#include "engine/base/Rect.h"

#include <glm/common.hpp>

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict on all sides, so rectangles that only touch do not overlap.
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
}

Vector2 Rect::ClosestPoint(Vector2 point) const {
    return glm::clamp(point, Min(), Max());
}

Rect Rect::Including(Vector2 point) const {
    return FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

Rect Rect::Including(const Rect& other) const {
    return Including(other.Min()).Including(other.Max());
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    // The outer max stops a negative size: spans 0 to 2 and 5 to 6 give 5 to 5.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}
