#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Transform.h"

// How fireflies of any age move.
namespace FireflyFlight {

// Their cruising speed is multiplied by this. It rises to `boost` the less they have just moved, so that they push
// harder against what holds them up; it is least from a squared move of `fullMove`.
float SpeedFactor(Vector2 lastMove, float fullMove, float boost);
// They are drawn facing right.
void Face(Transform& firefly, Vector2 point);

} // namespace FireflyFlight
