#pragma once

#include "engine/base/Vector.h"

class Curve;
struct CoreLevelConfig;

// The shape behind the sling that a pull is bent into: it limits the launch angle, and eases the pull's length.
namespace AimShape {

// `pull` runs from the finger's target to the sling's start, in normalized input units, and so does the result, which
// is at most `maxLength` long.
Vector2 Clamp(Vector2 pull, float maxLength, const CoreLevelConfig& config, const Curve& lengthCurve);

} // namespace AimShape
