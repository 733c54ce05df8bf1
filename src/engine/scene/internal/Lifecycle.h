#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

class CloneMap;

// How trees are built, woken and destroyed. A tree is built outside any scene, then placed, and only then woken.
struct Lifecycle {
    // With room for that many components, the transform's included.
    static SceneObject& NewObject(std::string name, const TypeInfo& transformType, Transform* parent,
                                  std::size_t components = 1);
    static Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
    static std::unique_ptr<Component> NewComponent(const TypeInfo& type);
    // While building: puts a new component in the old one's place, which may be the transform's.
    static Component& Replace(Component& old, const TypeInfo& type);
    static SceneObject& Clone(const SceneObject& original);

    // Puts a built tree under the parent or at the top of the scene. It counts as active, but no hook has run.
    static void Place(SceneObject& root, Transform* parent, Scene& scene);
    // Runs the creation and enable hooks that are due in these trees.
    static void Wake(const std::vector<Ref<SceneObject>>& roots);
    static void Wake(SceneObject& root);
    // After a change of flag or parent.
    static void RefreshActivation(SceneObject& root);
    // Runs the hooks that bring the component in line with its own and its object's flags.
    static void Sync(Component& component);
    static void MoveToScene(SceneObject& root, Scene* scene);

    // `afterHooks` runs when the destroy hooks have, and everything is still there.
    static void DestroyTrees(const std::vector<Ref<SceneObject>>& roots, const std::function<void()>& afterHooks = {});
    static void DestroyComponent(Component& component);

    static void Notify(SceneObject& object, void (Component::*notice)());
    static void NotifyParentChanged(SceneObject& root);
    static void NotifyChildrenChanged(Transform* parent);

    template <class Function>
    static void ForEachObject(SceneObject& root, Function&& function) {
        function(root);
        for (Transform* child : root.GetTransform()->ChildList()) {
            ForEachObject(*child->GetSceneObject(), function);
        }
    }

private:
    // Builds the copy's objects and components; their fields are copied once the whole tree stands.
    static SceneObject& CloneStructure(const SceneObject& original, Transform* parent, CloneMap& clones,
                                       std::vector<std::pair<const Component*, Component*>>& pairs);
    // Adds the components whose object changed to `changed`, unless that is null.
    static void UpdateActiveFlags(SceneObject& object, std::vector<Component*>* changed);
    static void SyncAll(const std::vector<Component*>& components, bool scriptsFirst);
    static void RunDestroyHook(Component& component);
    static void Finish(Component& component);
};

// Calls the scripts' start, frame and app hooks.
struct BehaviourLoop {
    // The script has just been enabled.
    static void Enlist(Behaviour& behaviour);
    // Forgets the scripts that no longer run; needed before any is freed.
    static void Prune();

    static void RunStarts();
    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();
    static void BeginRun();

private:
    static void Run(Behaviour::LoopSlot slot, void (Behaviour::*hook)(), const char* hookName);
    static void Prune(Behaviour::LoopSlot slot);
};

// Inside a catch block: logs the exception with the component, its object and the hook.
void LogHookException(const Component& component, const char* hookName) noexcept;

template <class Function>
void RunHookOf(const Component& component, const char* hookName, Function&& hook) {
    try {
        hook();
    } catch (...) {
        LogHookException(component, hookName);
    }
}
