#pragma once

#include "core/util/scene/ComponentHelper.h"
#include "engine/base/Color.h"
#include "engine/base/Owner.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Scene.h"

class Camera;
class Collider;

// Small questions about scene objects, directions and colliders.
namespace MiscUtils {

template <class T>
Ref<T> GetOrAddComponent(const Ref<SceneObject>& object) {
    return ComponentHelper::EnsureComponent<T>(object);
}

template <class T>
std::vector<Ref<T>> FindAllComponentsInScene(const Scene& scene) {
    return scene.FindComponents<T>();
}

// Templates are edited only in the level editor, never in the game.
inline bool IsInTemplateMode(const Object* /*object*/) {
    return false;
}

inline void SafeDestroy(Object* object) {
    Destroy(object);
}
// Calls back after that many seconds of game time, or at once without a delay, unless the target is gone by then.
void SafeDelayedCall(const Owner& target, float delay, std::function<void()> callback);

// What touch positions in pixels are divided by: the camera's width, but no more than that of a 16:9 view.
float GetInputNormalizationFactor(const Camera& camera);

// The rotation in degrees that turns +x onto the direction.
float LookRotation2D(Vector2 right);
Vector2 GetDir(float radians);
// Zeroes an x or y that is shorter than 0.8, so a diagonal gives no direction.
Vector3 QuantizeDirection(Vector3 direction);
// The first snaps x and y to multiples of the step, and the second z.
Vector3 SnapPosition(Vector3 position, float step);
Vector3 SnapRotation(Vector3 eulerAngles, float step);

// Negative inside the collider.
float DistanceFrom(const Collider& collider, Vector2 point);
Vector2 ClosestPoint(const Collider& collider, Vector2 point);
// By layer or by tag.
bool IsGroundObject(const SceneObject& object);

void DrawGizmoArrow(Vector2 source, Vector2 destination, Color color);

} // namespace MiscUtils
