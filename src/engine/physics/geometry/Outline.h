#pragma once

#include "engine/physics/geometry/Convex.h"

#include <span>
#include <vector>

// Closed paths that may be concave.
namespace Outline {

// Counter-clockwise, without repeated, in-line or non-finite points. Empty when nothing with an area is left.
std::vector<Vector2> Cleaned(std::span<const Vector2> path);

// Covers a cleaned path with convex pieces. Of a path that crosses itself, the inside-out part is dropped.
std::vector<Convex> Decomposed(std::span<const Vector2> path);

// Positive when counter-clockwise.
float Area(std::span<const Vector2> path);

// From a point to the path's edge; negative inside.
Gap GapTo(std::span<const Vector2> path, Vector2 point);

} // namespace Outline
