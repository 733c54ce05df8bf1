/*
 * Walks a scene's top-level transforms to list their objects or to search their trees for
 * components, in root order.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const Transform* root : m_roots) {
        roots.emplace_back(root->GetSceneObject());
    }
    return roots;
}

std::vector<RefBase> Scene::FindComponents(const TypeInfo& type, Inactive inactive) const {
    std::vector<RefBase> all;
    for (const Transform* root : m_roots) {
        // A root has no ancestors, so its own flag decides whether its whole tree can be skipped.
        if (inactive == Inactive::Include || root->GetSceneObject()->IsActive()) {
            const auto found = detail::FindAll(root->GetSceneObject(), type, detail::SearchRange::Children, inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    return all;
}
