#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

// Shortcuts over scene objects. Those that take a pointer do nothing for a missing object.
namespace SceneObjectExtensions {

// Gives `enable`, or false for a missing object.
bool Activate(SceneObject* object, bool enable);
void SceneObjectSetActive(Component* component, bool active);
// Among the parent and all its descendants, inactive ones too, depth first.
Ref<SceneObject> FindObject(SceneObject* parent, std::string_view name);
Ref<SceneObject> SafeSpawn(const SceneObject* original, Transform* parent, Vector3 position, float rotation);
void ResetPosition(SceneObject* object);
inline bool IsOnScene(const SceneObject* object) {
    return object && !object->IsTemplate();
}

// The nearest ancestor that has a T; the child itself does not count.
template <class T>
Ref<SceneObject> FindParentWithComponent(const SceneObject* child) {
    const Transform* parent = child ? child->GetTransform()->Parent() : nullptr;
    const Ref<Component> found =
        parent ? parent->GetComponentInParent<T>(Inactive::Include).template As<Component>() : nullptr;
    return found ? found->GetSceneObject() : nullptr;
}

template <class T>
bool TryGetComponentInChildren(const SceneObject* object, Ref<T>& component) {
    component = object ? object->GetComponentInChildren<T>() : nullptr;
    return component.IsAlive();
}

} // namespace SceneObjectExtensions
