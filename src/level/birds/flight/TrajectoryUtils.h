#pragma once

#include "engine/base/Vector.h"

// A launch that a search came up with.
struct LaunchData {
    bool IsValid() const;

    Vector2 initialVelocity{0};
    bool targetReached = false;
};

// One way to reach a target. The angle is in radians above the level.
struct TrajectoryResultData {
    Vector2 Velocity{0};
    float Angle = 0;
};

namespace TrajectoryUtils {

// Gives the number of arcs, 0 to 2, that reach the target at that speed without drag; the low one is `s0`. It always
// aims to the right. Gravity is a positive magnitude.
int CalculateTrajectory(Vector2 originPos, float initialVelocity, Vector2 targetPos, float gravity,
                        TrajectoryResultData& s0, TrajectoryResultData& s1);

} // namespace TrajectoryUtils
