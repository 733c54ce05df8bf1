#pragma once

#include "core/util/scene/LevelFactories.h"
#include "engine/scene/SceneObject.h"

// An injected copy of a list's pattern, as the last child of `parent`, in its place and at its size. Gives the copy's
// T.
template <class T>
Ref<T> AddView(const SceneObjectFactory& factory, const SceneObject* pattern, Transform* parent) {
    const Ref<SceneObject> view = factory.Create(pattern, parent->Position(), 0, parent);
    view->GetTransform()->SetLocalScale(Vector3(1));
    return view->GetComponent<T>();
}

template <class T>
Ref<T> AddView(const SceneObjectFactory& factory, const Ref<T>& pattern, Transform* parent) {
    return AddView<T>(factory, pattern->GetSceneObject(), parent);
}

inline void RemoveViews(Transform* parent) {
    for (const Ref<Transform>& child : parent->Children()) {
        DestroyNow(child->GetSceneObject());
    }
}
