/*
 * Gathers stateless helpers that work on their arguments alone, apart from the delayed call and
 * the debug drawing. Angles differ in unit: LookRotation2D gives degrees while GetDir takes
 * radians, so one can't be fed to the other unconverted.
 */
#include "core/util/scene/MiscUtils.h"

#include "core/util/geometry/MathUtils.h"
#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"

namespace MiscUtils {
namespace {

// Slightly under 16:9; the sling's feel is tuned to it.
constexpr float WidestInputAspect = 1.777f;
constexpr float DirectionThreshold = 0.8f;
constexpr float ArrowHeadShare = 0.2f;

} // namespace

void SafeDelayedCall(const Owner& target, float delay, std::function<void()> callback) {
    // A zero or negative delay runs the callback before this returns, so callers must be ready for
    // it at once.
    if (delay > 0) {
        After(target, Seconds(delay), std::move(callback));
    } else if (target.IsAlive()) {
        callback();
    }
}

float GetInputNormalizationFactor(const Camera& camera) {
    // Height times aspect is the width. At 1080 pixels high, an aspect of 2 is capped to give
    // about 1919 and not 2160, while 4:3 gives its full 1440.
    return static_cast<float>(camera.PixelHeight()) * std::min(camera.Aspect(), WidestInputAspect);
}

float LookRotation2D(Vector2 right) {
    return Math::AngleOf(right);
}

Vector2 GetDir(float radians) {
    return MathUtils::AngleToAxis(radians);
}

Vector3 QuantizeDirection(Vector3 direction) {
    // The unit diagonal (0.71, 0.71) becomes (0, 0), and (0.9, 0.43) becomes (0.9, 0): a part that
    // is kept isn't rounded to 1.
    const auto quantize = [](float part) { return std::abs(part) < DirectionThreshold ? 0 : part; };
    return {quantize(direction.x), quantize(direction.y), direction.z};
}

Vector3 SnapPosition(Vector3 position, float step) {
    // With a step of 0.5, an x of 1.3 becomes 1.5. The z is passed through unchanged.
    return {Math::RoundToNearestStep(position.x, step), Math::RoundToNearestStep(position.y, step), position.z};
}

Vector3 SnapRotation(Vector3 eulerAngles, float step) {
    return VectorExtensions::WithZ(eulerAngles, Math::RoundToNearestStep(eulerAngles.z, step));
}

float DistanceFrom(const Collider& collider, Vector2 point) {
    return collider.SignedDistance(point);
}

Vector2 ClosestPoint(const Collider& collider, Vector2 point) {
    return collider.ClosestPointOnEdge(point);
}

bool IsGroundObject(const SceneObject& object) {
    return object.Layer() == "Ground" || object.Tag() == "Ground";
}

void DrawGizmoArrow(Vector2 source, Vector2 destination, Color color) {
    const Vector2 back = (source - destination) * ArrowHeadShare;
    // The shaft's backward part turned by a right angle, so both barbs stand at 45 degrees. From
    // (0, 0) to (10, 0), back is (-2, 0) and side (0, 2), and the barbs end at (8, 2) and (8, -2).
    const Vector2 side(back.y, -back.x);
    DebugDraw::Line(source, destination, color);
    DebugDraw::Line(destination, destination + back + side, color);
    DebugDraw::Line(destination, destination + back - side, color);
}

} // namespace MiscUtils
