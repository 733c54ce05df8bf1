#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <vector>

class LevelObject;

// What the boxes that change their surroundings have in common.
namespace BlockSearch {

// The level objects on the layer of blocks that reach into the circle.
std::vector<Ref<LevelObject>> Around(Vector2 centre, float radius);
// Goals and what is indestructible are never changed.
bool IsConvertible(const LevelObject& levelObject);

} // namespace BlockSearch
