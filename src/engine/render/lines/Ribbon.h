#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

#include <span>

class DrawList;
class Sprite;

struct RibbonPoint {
    Vector2 position{0};
    float width = 1;
    Color color;
    // The texture coordinate along the ribbon.
    float u = 0;
    // The band is cut straight up and down here, not square to its way.
    bool upright = false;
};

// Bands that follow a line of points: what lines, trails and terrain borders are made of.
namespace Ribbon {

// From a point to the left edge of a band of half-width 1 that turns there, shortened at sharp turns.
// A neighbour that is missing is given as the point itself.
Vector2 Mitre(Vector2 previous, Vector2 point, Vector2 next);

// Adds a band with soft edges; the points are in the world. With a sprite, each whole unit of `u` shows it once.
// Without one, the material's texture gets `u` along the band and 0 to 1 from its right edge to its left.
// A closed band has its first point again at the end.
void Draw(DrawList& list, std::span<const RibbonPoint> points, const Sprite* sprite = nullptr, bool closed = false);

} // namespace Ribbon
