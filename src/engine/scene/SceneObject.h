#pragma once

#include "engine/base/InlineList.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <optional>

class Scene;

// A named node of a scene, with a transform and other components. A template is a tree of these that belongs to no
// scene: it can be read and changed, but is never active and runs no hooks.
class SceneObject final : public Object, public ComponentSearch<SceneObject> {
    DESCRIBED(SceneObject, Object)

public:
    // Most objects have a few components, which are kept in the object itself.
    using ComponentList = InlineList<Component*, 12>;
    using ComponentTypeList = InlineList<const TypeInfo*, 12>;

    // An empty, active object, under the parent or at the top of the active scene. TransformType may be a subclass.
    template <class TransformType = Transform>
    static Ref<SceneObject> Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, TypeOf<TransformType>());
    }
    static Ref<SceneObject> Create(std::string name, Transform* parent, const TypeInfo& transformType);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The names from the top of the scene down, joined by "/".
    std::string Path() const;
    // Empty unless set.
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    // The name of its physics and camera layer; "Default" unless set.
    const std::string& Layer() const { return m_layer; }
    void SetLayer(std::string layer);

    // Its own flag. It only takes part in the game when its ancestors' flags are set too.
    bool IsActive() const { return m_isActive; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    void SetActive(bool active);

    SceneObject* GetSceneObject() const { return const_cast<SceneObject*>(this); }
    Transform* GetTransform() const { return m_transform; }
    // Null for a template.
    Scene* GetScene() const { return m_scene; }
    bool IsTemplate() const { return m_scene == nullptr; }
    // Lets the tree that this object is in survive scene loads.
    void KeepAcrossScenes();

    // Runs the creation and enable hooks inside the call, without injection: for that, use Container::AddComponent.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        Ref<T> ref = component.get();
        AddComponent(std::move(component));
        return ref;
    }
    // `prepare` runs once the component is attached, before its hooks.
    Ref<Component> AddComponent(const TypeInfo& type, const std::function<void(Component&)>& prepare = {});
    Ref<Component> AddComponent(std::unique_ptr<Component> component,
                                const std::function<void(Component&)>& prepare = {});
    // In order, the transform first. Do not add or destroy components at once while walking it.
    const ComponentList& Components() const { return m_components; }
    // Their classes, side by side, so that a search need not fetch each component from memory.
    const ComponentTypeList& ComponentTypes() const { return m_componentTypes; }
    // Changes whenever a component is added, replaced or removed, and no two lists of a run share one, so that what
    // was found among the components may be kept until then.
    std::uint64_t ComponentStamp() const { return m_componentStamp; }

private:
    friend class Component;
    friend class Transform;
    friend struct Lifecycle;

    SceneObject() = default;
    void Dismantle() override;

    std::string m_name;
    std::string m_tag;
    std::string m_layer = "Default";
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    ComponentList m_components;
    ComponentTypeList m_componentTypes;
    std::vector<Component*> m_transformWatchers;
    std::uint64_t m_componentStamp = 0;
    bool m_isActive = true;
    bool m_isActiveInHierarchy = false;
    bool m_isDying = false;
    // How many of the transform's watchers take no notice of the poses that their own body writes back.
    std::uint16_t m_deafWatchers = 0;
};

// Where a copy goes. Position and rotation are in world space; without them it keeps the original's local ones.
struct Placement {
    Transform* parent = nullptr;
    std::optional<Vector3> position = {};
    std::optional<float> rotation = {};
};

// Copies a template or a live object with its children and their described fields; references within the tree point
// into the copy. `prepare` runs when all of it stands, before any hook. This does not inject: Container does.
Ref<SceneObject> Instantiate(const SceneObject* original, const Placement& placement,
                             const std::function<void(SceneObject&)>& prepare = {});
Ref<SceneObject> Instantiate(const SceneObject* original, Transform* parent = nullptr);
Ref<SceneObject> Instantiate(const SceneObject* original, Vector3 position, float rotation,
                             Transform* parent = nullptr);

namespace detail {
// The component of `copy` that stands where `original` does on its own object.
Component* MatchingComponent(const Component& original, const SceneObject& copy);
} // namespace detail

// Copies the component's object, and gives the copy of the component.
template <class T, class... Where>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const Ref<T>& original, const Where&... where) {
    const Ref<SceneObject> copy = Instantiate(original->GetSceneObject(), where...);
    return copy ? static_cast<T*>(detail::MatchingComponent(*original, *copy)) : nullptr;
}
