/*
 * Creates, copies and changes the nodes of a scene, and hands the lifecycle work to Lifecycle. New
 * objects and copies take the same path: build, place under the parent or in the active scene,
 * then wake, so that hooks run on an object that already has its place. Create and Instantiate
 * check the objects they are given first, and throw MissingReference before anything is built.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>

DESCRIBE(SceneObject) {
    METHODS(SetActive);
}

namespace {

void RequireExists(const Object* object, const char* what) {
    if (!object || !object->Exists()) {
        throw MissingReference(what);
    }
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Transform* parent, const TypeInfo& transformType) {
    if (parent) {
        RequireExists(parent, "The parent of a new object has been destroyed");
    }
    const Ref<SceneObject> object = &Lifecycle::NewObject(std::move(name), transformType, nullptr);
    Lifecycle::Place(*object, parent, Scenes::Active());
    Lifecycle::Wake(*object);
    return object;
}

std::string SceneObject::Path() const {
    // Recurses up to the root, so an object "Pause" under a root "Hud" gives "Hud/Pause", and the
    // root gives just "Hud".
    const Transform* parent = m_transform->Parent();
    return parent ? parent->GetSceneObject()->Path() + "/" + m_name : m_name;
}

void SceneObject::SetLayer(std::string layer) {
    if (layer != m_layer) {
        m_layer = std::move(layer);
        Lifecycle::Notify(*this, &Component::OnLayerChanged);
    }
}

void SceneObject::SetActive(bool active) {
    // The exchange stores the new flag and yields the old one, so activation is refreshed only on
    // a real change, with the flag already set.
    if (std::exchange(m_isActive, active) != active) {
        Lifecycle::RefreshActivation(*this);
    }
}

void SceneObject::KeepAcrossScenes() {
    // The whole tree moves, even when this is called on a child. The root is unlinked before its
    // scene changes and linked again after, so that each step works with the scene it belongs to.
    Transform& root = *m_transform->Root();
    if (!IsTemplate() && !m_isDying && m_scene != &Scenes::Kept()) {
        root.Unlink();
        Lifecycle::MoveToScene(*root.GetSceneObject(), &Scenes::Kept());
        root.Link(nullptr);
    }
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type, const std::function<void(Component&)>& prepare) {
    return AddComponent(Lifecycle::NewComponent(type), prepare);
}

Ref<Component> SceneObject::AddComponent(std::unique_ptr<Component> component,
                                         const std::function<void(Component&)>& prepare) {
    RequireExists(this, "A component was added to an object that has been destroyed");
    Component& added = Lifecycle::Attach(*this, std::move(component));
    if (prepare) {
        prepare(added);
    }
    Lifecycle::Sync(added);
    return &added;
}

void SceneObject::Dismantle() {
    Lifecycle::DestroyTrees({this});
}

Ref<SceneObject> Instantiate(const SceneObject* original, const Placement& placement,
                             const std::function<void(SceneObject&)>& prepare) {
    RequireExists(original, "The template or object to instantiate is missing");
    if (placement.parent) {
        RequireExists(placement.parent, "The parent of a new object has been destroyed");
    }
    const Ref<SceneObject> copy = &Lifecycle::Clone(*original);
    Lifecycle::Place(*copy, placement.parent, Scenes::Active());
    // World-space values have to wait for Place, since the parent takes part in them.
    if (placement.position) {
        copy->GetTransform()->SetPosition(*placement.position);
    }
    if (placement.rotation) {
        copy->GetTransform()->SetRotation(*placement.rotation);
    }
    if (prepare) {
        prepare(*copy);
    }
    // `prepare` may have destroyed the copy; then nothing wakes and the caller gets an empty
    // reference.
    if (copy) {
        Lifecycle::Wake(*copy);
    }
    return copy;
}

Ref<SceneObject> Instantiate(const SceneObject* original, Transform* parent) {
    return Instantiate(original, Placement{parent});
}

Ref<SceneObject> Instantiate(const SceneObject* original, Vector3 position, float rotation, Transform* parent) {
    return Instantiate(original, Placement{parent, position, rotation});
}

// Counts among those of its own class, since the copy's hooks may have added or removed others.
Component* detail::MatchingComponent(const Component& original, const SceneObject& copy) {
    const auto isSameClass = [&](const Component* other) { return other->GetTypeInfo() == original.GetTypeInfo(); };
    const auto& siblings = original.GetSceneObject()->Components();
    // With the components Transform, A, B, A and the last A as the original, this is 1: the copy's
    // first A lowers it to 0 and its second A is returned. Other classes leave the count alone,
    // and a copy with too few of the class gives null.
    auto earlier = std::count_if(siblings.begin(), std::ranges::find(siblings, &original), isSameClass);
    for (Component* component : copy.Components()) {
        if (isSameClass(component) && earlier-- == 0) {
            return component;
        }
    }
    return nullptr;
}
