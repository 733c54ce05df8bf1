#pragma once

#include <vector>

#include "level/model/terrain/TerrainRecords.h"

namespace SplineCombiner {

// Merges the ground shapes whose outlines cross, so that no seam shows. Shapes that have a parent are left out.
std::vector<SpriteShapeObjectData> GetCombinedSpriteShapes(std::vector<SpriteShapeObjectData> shapes);

} // namespace SplineCombiner
