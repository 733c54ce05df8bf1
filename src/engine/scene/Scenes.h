#pragma once

#include "engine/scene/Scene.h"

// A scene on its way. It replaces the active one at the end of the first frame in which that is allowed.
struct SceneLoad {
    // 0.9 while it is ready and held, 1 when done.
    float Progress() const { return isDone ? 1.0f : isReady ? 0.9f : 0.0f; }

    std::string name;
    bool allowActivation = true;
    bool isReady = false;
    bool isDone = false;
    Signal<> Completed;
};

// Loads scenes, from `name.scene.json`, and searches those that are loaded. A run begins with an empty, nameless one.
class Scenes {
public:
    static Scene& Active();
    // Holds the objects that are kept across scene loads.
    static Scene& Kept();

    // Replaces the active scene at the end of the frame. A later call in the same frame takes the place of this one.
    static void Load(const std::string& name);
    static void Load(int index);
    // For programs and tests, between frames.
    static void LoadNow(const std::string& name);
    // A load that is held stands in no other's way.
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, bool allowActivation = true);

    // A call of Load, as it is made, with the scene's name.
    static Signal<const std::string&>& Requested();
    // In this order: the old scene is gone; the new one has woken and is active; it is loaded.
    static Signal<const std::string&>& Unloaded();
    static Signal<Scene&>& ActiveChanged();
    static Signal<Scene&>& Loaded();

    // These search the active scene, then the kept one, depth first. A name may be the end of a path ("Hud/Pause").
    static Ref<SceneObject> Find(std::string_view name, Inactive inactive = Inactive::Skip);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    static std::vector<RefBase> FindComponents(const TypeInfo& type, Inactive inactive);

    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        return detail::Typed<T>(FindComponents(TypeOf<T>(), inactive));
    }
    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        const std::vector<RefBase> found = FindComponents(TypeOf<T>(), inactive);
        return found.empty() ? Ref<T>() : Ref<T>::FromErased(found.front());
    }
};
