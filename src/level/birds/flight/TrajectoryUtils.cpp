/*
 * Solves the drag-free launch equation for the angles that reach a point at a given speed, with
 * one square root giving the low arc and the high one.
 */
#include "level/birds/flight/TrajectoryUtils.h"

#include <cmath>

#include "core/util/geometry/MathUtils.h"
#include "engine/base/Math.h"

bool LaunchData::IsValid() const {
    return targetReached && !Math::Approximately(initialVelocity, Vector2(0));
}

int TrajectoryUtils::CalculateTrajectory(Vector2 originPos, float initialVelocity, Vector2 targetPos, float gravity,
                                         TrajectoryResultData& s0, TrajectoryResultData& s1) {
    s0 = s1 = {};
    const float x = std::abs(targetPos.x - originPos.x);
    const float y = targetPos.y - originPos.y;
    const float speedSquared = initialVelocity * initialVelocity;
    const float discriminant = speedSquared * speedSquared - gravity * (gravity * x * x + 2 * y * speedSquared);
    // A negative value means the target is out of range. At speed 10 and gravity 10, a level
    // target 10 away gives exactly 0, a single arc at 45 degrees.
    if (discriminant < 0) return 0;

    const auto arc = [&](float root) -> TrajectoryResultData {
        const float angle = std::atan2(speedSquared + root, gravity * x);
        return {initialVelocity * MathUtils::AngleToAxis(angle), angle};
    };
    s0 = arc(-std::sqrt(discriminant));
    const TrajectoryResultData high = arc(std::sqrt(discriminant));
    if (high.Angle == s0.Angle) return 1;
    s1 = high;
    return 2;
}
