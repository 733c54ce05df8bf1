#pragma once

#include "engine/scene/SceneObject.h"

namespace NullCheckedSceneObjectCallbackExtension {

// A callback of the same shape that calls the given one only while the object exists.
template <class Function>
auto Callback(Ref<SceneObject> object, Function callback) {
    return [ object = std::move(object), callback = std::move(callback) ]<class... Args>(Args && ... args)
        requires std::is_invocable_v<const Function&, Args...>
    {
        if (object) {
            callback(std::forward<Args>(args)...);
        }
    };
}

} // namespace NullCheckedSceneObjectCallbackExtension
