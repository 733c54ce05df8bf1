/*
 * Stores a scene object as its path, and finds the object again on demand.
 */
#include "core/util/references/SceneObjectSceneReference.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

DESCRIBE(SceneObjectSceneReference) {
    FIELDS(m_sceneObjectPathInScene);
}

Ref<SceneObject> SceneObjectSceneReference::GetSceneObject() const {
    // A failed search is not remembered, so the next call tries again. An empty path is not
    // searched.
    if (!m_sceneObject && !m_sceneObjectPathInScene.empty()) {
        m_sceneObject = Scenes::Find(m_sceneObjectPathInScene);
    }
    return m_sceneObject;
}

void SceneObjectSceneReference::SetSceneObject(const SceneObject* object) {
    m_sceneObjectPathInScene = object ? GetTransformPath(*object->GetTransform()) : "";
    // Dropped so that the next lookup follows the new path.
    m_sceneObject = nullptr;
}

std::string SceneObjectSceneReference::GetTransformPath(const Transform& transform) {
    return transform.GetSceneObject()->Path();
}
