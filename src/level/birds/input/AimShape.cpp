/*
 * Bends a raw pull in two independent parts: its angle is squeezed into the configured limits, and
 * its length goes through a curve. The two are then joined into a new vector.
 */
#include "level/birds/input/AimShape.h"

#include <algorithm>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "level/model/database/CoreLevelConfig.h"

namespace {

constexpr float RightAngle = 90;

// Within the aim box an upward angle follows the finger's. Beyond it, it leans to one that depends on where the pull
// leaves the box.
float UpwardAngle(Vector2 pull, float rawAngle, float rawLength, const CoreLevelConfig& config) {
    const Vector2 box{config.AimBoxSizeX, config.AimBoxSizeY};
    const float baseAngle = config.AimMinAngle * Math::Clamp01(rawAngle / RightAngle);
    const float excess = rawLength - box.x;
    if (excess <= 0) return baseAngle;

    // Comparing slopes by cross-multiplying avoids dividing by a zero x. A vertical pull fails the
    // test and leaves through the top, where only y divides.
    const bool leavesBySide = pull.y * box.x <= box.y * pull.x;
    const Vector2 exit =
        leavesBySide ? Vector2(box.x, pull.y * box.x / pull.x) : Vector2(pull.x * box.y / pull.y, box.y);
    // Both cases give AimWallHighAngle at the box's corner, so the angle doesn't jump there.
    const float wallFactor = leavesBySide ? Math::Lerp(0, config.AimWallHighAngle, Math::InverseLerp(0, box.y, exit.y))
                                          : Math::Lerp(1, config.AimWallHighAngle, Math::InverseLerp(0, box.x, exit.x));
    return Math::Lerp(baseAngle, wallFactor * config.AimMinAngle, excess / (excess + Math::Distance(exit, pull)));
}

} // namespace

Vector2 AimShape::Clamp(Vector2 pull, float maxLength, const CoreLevelConfig& config, const Curve& lengthCurve) {
    const float rawAngle = std::atan2(pull.y, pull.x) * Math::RadToDeg;
    const Vector2 back{std::max(pull.x, 0.f), pull.y};
    // The configured angles are positive downward.
    const float angle = pull.y > 0 ? UpwardAngle(back, rawAngle, Math::Length(pull), config)
                                   : config.AimMaxAngle * Math::Clamp01(-rawAngle / RightAngle);
    // Length is measured in box sizes, so half the box on both axes gives about 0.71.
    const float reach = Math::Length(back / Vector2(config.AimBoxSizeX, config.AimBoxSizeY));
    return maxLength * lengthCurve.Evaluate(reach) * Math::Direction(-angle);
}
