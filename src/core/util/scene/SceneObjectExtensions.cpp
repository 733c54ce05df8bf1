/*
 * Wraps common scene object operations in null checks, so that callers can pass a missing object
 * or component. The name search calls itself down the tree and stops at its first match.
 */
#include "core/util/scene/SceneObjectExtensions.h"

namespace SceneObjectExtensions {

bool Activate(SceneObject* object, bool enable) {
    if (!object) {
        return false;
    }
    object->SetActive(enable);
    // The requested state, not one read back from the object.
    return enable;
}

void SceneObjectSetActive(Component* component, bool active) {
    if (component) {
        component->GetSceneObject()->SetActive(active);
    }
}

Ref<SceneObject> FindObject(SceneObject* parent, std::string_view name) {
    // A null parent also leaves here, as an empty result.
    if (!parent || parent->Name() == name) {
        return parent;
    }
    for (const Transform* child : parent->GetTransform()->ChildList()) {
        // An empty result from one branch moves the search on to the next sibling.
        if (const Ref<SceneObject> found = FindObject(child->GetSceneObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

Ref<SceneObject> SafeSpawn(const SceneObject* original, Transform* parent, Vector3 position, float rotation) {
    return original ? Instantiate(original, position, rotation, parent) : nullptr;
}

void ResetPosition(SceneObject* object) {
    if (object) {
        object->GetTransform()->SetLocalPosition(Vector3(0));
    }
}

} // namespace SceneObjectExtensions
