#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/ComponentSearch.h"

class Transform;

// The objects that were loaded together and go together. One scene is active; a second holds what is kept across
// scene loads.
class Scene final : public Object {
public:
    Scene(std::string name, int index) : m_name(std::move(name)), m_index(index) {}

    const std::string& Name() const { return m_name; }
    // The "index" in its file, or -1.
    int Index() const { return m_index; }
    std::vector<Ref<SceneObject>> Roots() const;
    // The list itself, for walks that change nothing.
    const std::vector<Transform*>& RootList() const { return m_roots; }

    template <class T>
    std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        return detail::Typed<T>(FindComponents(TypeOf<T>(), inactive));
    }
    std::vector<RefBase> FindComponents(const TypeInfo& type, Inactive inactive) const;

    // After the destroy hooks of its objects, while they are all still there.
    Signal<> Unloading;

private:
    friend class Transform;

    std::string m_name;
    int m_index;
    std::vector<Transform*> m_roots;
};

// A component of a scene's top-level object that prepares the scene around its creation hooks.
class ISceneSetup {
public:
    virtual ~ISceneSetup() = default;
    virtual void BeforeSceneWakes(Scene& scene) = 0;
    virtual void AfterSceneWoke() = 0;
};
