#pragma once

#include "engine/base/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

// Closed outlines that may be concave, in either winding.
namespace PolygonFill {

bool IsClockwise(std::span<const Vector2> outline);
// Triangles that cover the outline, wound as it is. Every point is used, so each side belongs to exactly one triangle.
std::vector<uint32_t> Triangulate(std::span<const Vector2> outline);

} // namespace PolygonFill
