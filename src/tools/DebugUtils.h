#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace DebugUtils {

// In the world, for `debugTime` seconds.
void DrawCircle(Vector2 center, float radius, Color color, float debugTime);

} // namespace DebugUtils
