#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Described.h"

#include <string>

class SceneObject;
class Transform;

// Lets a data asset point at an object of a scene, by the names from the top of the scene down.
class SceneObjectSceneReference {
    DESCRIBED(SceneObjectSceneReference)

public:
    const std::string& SceneObjectPathInScene() const { return m_sceneObjectPathInScene; }
    // The object last found while it exists, otherwise the active one now at the path, if any.
    Ref<SceneObject> GetSceneObject() const;
    void SetSceneObject(const SceneObject* object);

    static std::string GetTransformPath(const Transform& transform);

private:
    std::string m_sceneObjectPathInScene;
    mutable Ref<SceneObject> m_sceneObject;
};
