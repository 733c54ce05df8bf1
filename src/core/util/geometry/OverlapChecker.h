#pragma once

#include "engine/base/Rect.h"

#include <vector>

// Finds the room that a box leaves free in an area.
namespace OverlapChecker {

inline Vector2 TopLeft(const Rect& box) {
    return {box.XMin(), box.YMax()};
}
inline Vector2 TopRight(const Rect& box) {
    return box.Max();
}
inline Vector2 BottomLeft(const Rect& box) {
    return box.Min();
}
inline Vector2 BottomRight(const Rect& box) {
    return {box.XMax(), box.YMin()};
}

// For each corner of the overlapper within the bounds, appends the two strips of the bounds beside that corner, if they
// are big enough; so a strip may be listed twice. Bounds that it does not touch are appended whole, whatever their
// size. Gives the number appended.
int FindBigEnoughBounds(const Rect& bounds, const Rect& overlapper, Vector2 sizeConstraint, std::vector<Rect>& results);

} // namespace OverlapChecker
