#pragma once

#include "engine/scene/SceneObject.h"

namespace ComponentHelper {

// The object's component of that type, added now if it has none.
template <class T>
Ref<T> EnsureComponent(const Ref<SceneObject>& object) {
    const Ref<T> existing = object->GetComponent<T>();
    return existing ? existing : object->AddComponent<T>();
}

} // namespace ComponentHelper
