/*
 * Works out the speed factor and the mirroring that baby and mother fireflies share, without
 * keeping any state.
 */
#include "level/characters/firefly/FireflyFlight.h"

#include <cmath>

#include "core/util/geometry/MathUtils.h"
#include "engine/base/Math.h"

float FireflyFlight::SpeedFactor(Vector2 lastMove, float fullMove, float boost) {
    constexpr float Cruising = 0.75f;
    // With a boost of 2 and a fullMove of 2, standing still gives 2, a move of 1 unit gives 1.375
    // and a squared move of 2 gives 0.75.
    return Math::Lerp(Cruising, boost, 1 - Math::LengthSquared(lastMove) / fullMove);
}

void FireflyFlight::Face(Transform& firefly, Vector2 point) {
    // The absolute value drops an earlier mirroring, so repeated calls with the same point give
    // the same result.
    const float width = std::abs(firefly.LocalScale().x);
    const float facing = Math::SignedAngle(VectorUp, point - firefly.Position2D()) > 0 ? -width : width;
    if (facing != firefly.LocalScale().x) firefly.SetLocalScale(VectorExtensions::WithX(firefly.LocalScale(), facing));
}
