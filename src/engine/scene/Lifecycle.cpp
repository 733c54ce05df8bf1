/*
 * Builds, clones, places, wakes and destroys trees of scene objects with their components. A clone
 * belongs to no scene until Place puts it in one and sets its active flags; Wake then runs its
 * hooks. Changes of activity come down to Sync, which compares a component's flags with its last
 * known state and runs the hooks for the difference. Work on whole trees gathers its components in
 * a list first, because hooks may change the tree meanwhile.
 */
#include "engine/scene/internal/Lifecycle.h"

#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/base/Scratch.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace {

using ClonePairs = std::vector<std::pair<const Component*, Component*>>;

// Empties the caller's pointer before the Lifetime is destroyed, so code that this sets off finds
// none and cannot end it a second time.
void End(std::unique_ptr<Lifetime>& lifetime) {
    const std::unique_ptr<Lifetime> ending = std::move(lifetime);
}

// The objects and the components of a tree.
std::pair<std::size_t, std::size_t> CountTree(const SceneObject& root) {
    // A root with 3 components and one child with 2 gives 2 objects and 5 components.
    std::pair<std::size_t, std::size_t> count{1, root.Components().size()};
    for (const Transform* child : root.GetTransform()->ChildList()) {
        const auto [objects, components] = CountTree(*child->GetSceneObject());
        count.first += objects;
        count.second += components;
    }
    return count;
}

// One counter for all objects of a run, so two changes of component lists never share a stamp,
// even on different objects.
PerRun<std::uint64_t> s_lastComponentStamp;

std::ptrdiff_t IndexOf(const Component& component) {
    const SceneObject::ComponentList& components = component.GetSceneObject()->Components();
    // The component must be in its object's list, as the callers use the result as an index
    // without a check.
    return std::ranges::find(components, &component) - components.begin();
}

} // namespace

void LogHookException(const Component& component, const char* hookName) noexcept {
    LogCurrentException(component.GetTypeInfo().Name() + "::" + hookName + " of " + component.GetSceneObject()->Path());
}

std::unique_ptr<Component> Lifecycle::NewComponent(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>())) {
        throw std::logic_error(type.FullName() + " is not a described component");
    }
    // The check above is what makes this downcast valid.
    return std::unique_ptr<Component>(static_cast<Component*>(type.CreateObject().release()));
}

SceneObject& Lifecycle::NewObject(std::string name, const TypeInfo& transformType, Transform* parent,
                                  std::size_t components) {
    SceneObject& object = *Adopt(std::unique_ptr<SceneObject>(new SceneObject));
    object.m_name = std::move(name);
    object.m_components.reserve(components);
    object.m_componentTypes.reserve(components);
    // The transform is attached first and so has index 0. Replace keeps that place and
    // DestroyComponent refuses transforms, and Notify relies on it.
    object.m_transform = &dynamic_cast<Transform&>(Attach(object, NewComponent(transformType)));
    // Attach copied the object's transform pointer before it was set, so the transform's own copy
    // is filled in here.
    static_cast<Component*>(object.m_transform)->m_transform = object.m_transform;
    object.m_transform->Link(parent);
    return object;
}

Component& Lifecycle::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    Component& attached = *Adopt(std::move(component));
    attached.m_object = &object;
    attached.m_transform = object.m_transform;
    // A component added to a dying object is dying from the start, so Sync never wakes it.
    attached.m_isDying = object.m_isDying;
    // The component list and the type list must change together, since searches use an index from
    // one in the other. The new stamp marks the change.
    object.m_components.push_back(&attached);
    object.m_componentTypes.push_back(&attached.GetTypeInfo());
    object.m_componentStamp = ++*s_lastComponentStamp;
    return attached;
}

// Puts a new component into the old one's place, so the indices of the others stay as they are. No
// awake, enable or destroy hook is run here for either.
Component& Lifecycle::Replace(Component& old, const TypeInfo& type) {
    SceneObject& object = *old.m_object;
    Component& fresh = *Adopt(NewComponent(type));
    fresh.m_object = &object;
    fresh.m_transform = object.m_transform;
    const auto index = IndexOf(old);
    object.m_components[index] = &fresh;
    object.m_componentTypes[index] = &fresh.GetTypeInfo();
    object.m_componentStamp = ++*s_lastComponentStamp;

    // A transform is also pointed to by its object, the components beside it, its children and its
    // parent's list, and each of these must be turned to the new one before the old one is
    // finished.
    if (Transform* oldTransform = object.m_transform; oldTransform == &old) {
        auto* transform = &dynamic_cast<Transform&>(fresh);
        object.m_transform = transform;
        // The new component is in the list already, so this also corrects the old pointer that it
        // was given above.
        for (Component* component : object.m_components) {
            component->m_transform = transform;
        }
        transform->m_parent = oldTransform->m_parent;
        transform->m_children = std::move(oldTransform->m_children);
        for (Transform* child : transform->m_children) {
            child->m_parent = transform;
        }
        transform->m_isWatched = oldTransform->m_isWatched;
        transform->CountWatchers();
        transform->m_slot = oldTransform->m_slot;
        transform->RejoinParentsMarking();
        transform->MarkMoved();
        // Swapped in place, so the object keeps its position among its siblings.
        if (auto* siblings = transform->Siblings()) {
            std::ranges::replace(*siblings, oldTransform, transform);
        }
    }
    Finish(old);
    return fresh;
}

SceneObject& Lifecycle::CloneStructure(const SceneObject& original, Transform* parent, CloneMap& clones,
                                       ClonePairs& pairs) {
    const Transform& transform = *original.GetTransform();
    SceneObject& copy =
        Lifecycle::NewObject(original.Name(), transform.GetTypeInfo(), parent, original.Components().size());
    copy.m_tag = original.m_tag;
    copy.m_layer = original.m_layer;
    // A copy belongs to no scene yet, so its flag changes nothing else until it is placed.
    copy.m_isActive = original.m_isActive;
    copy.m_transform->m_children.reserve(transform.ChildList().size());
    clones.Add(original, copy);

    for (const Component* component : original.Components()) {
        // NewObject has already made the copy's transform, so that one is paired up; attaching
        // another would give the copy two.
        Component& twin = component == &transform
                              ? *copy.GetTransform()
                              : Lifecycle::Attach(copy, Lifecycle::NewComponent(component->GetTypeInfo()));
        clones.Add(*component, twin);
        // Only components are paired, as the fields are copied between them later; objects go into
        // the map alone.
        pairs.emplace_back(component, &twin);
    }
    for (const Transform* child : transform.ChildList()) {
        CloneStructure(*child->GetSceneObject(), copy.GetTransform(), clones, pairs);
    }
    return copy;
}

SceneObject& Lifecycle::Clone(const SceneObject& original) {
    // A level clones thousands of templates, so the lists are made at their size at once.
    const auto [objects, components] = CountTree(original);
    Scratch<CloneMap::Entry> entries;
    // The map takes over the scratch list's memory, which is handed back at the end for later use.
    CloneMap clones(std::move(*entries));
    clones.Reserve(objects + components);
    Scratch<ClonePairs::value_type> pairs;
    pairs->reserve(components);
    // The whole structure is made before a field is copied, so the map already holds every object
    // and component of the tree, including those that come later in it.
    SceneObject& root = CloneStructure(original, nullptr, clones, *pairs);
    for (const auto& [from, to] : *pairs) {
        CopyFields(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), from->GetTypeInfo(), clones);
    }
    // A loop of its own, so that all components have their fields before the first is told that it
    // was copied.
    for (const auto& [from, to] : *pairs) {
        ObjectAccess::CopiedFrom(*to, *from);
    }
    *entries = std::move(clones).Entries();
    return root;
}

void Lifecycle::Place(SceneObject& root, Transform* parent, Scene& scene) {
    root.m_transform->Unlink();
    // A parent's scene wins over the one passed in, so a tree cannot lie in another scene than its
    // parent. This comes before the flags are updated, as an object without a scene is not active.
    MoveToScene(root, parent ? parent->m_object->m_scene : &scene);
    root.m_transform->Link(parent);
    root.m_transform->MarkMoved();
    // No hook runs before the tree wakes, so which components changed is not gathered.
    UpdateActiveFlags(root, nullptr);
    NotifyParentChanged(root);
    NotifyChildrenChanged(parent);
}

void Lifecycle::MoveToScene(SceneObject& root, Scene* scene) {
    // Only the root is compared: a tree is taken to lie in one scene as a whole.
    if (root.m_scene != scene) {
        ForEachObject(root, [scene](SceneObject& object) { object.m_scene = scene; });
    }
}

void Lifecycle::Wake(const std::vector<Ref<SceneObject>>& roots) {
    // Gathered in full before the first hook runs. What a hook attaches later is not in this list.
    Scratch<Component*> components;
    for (const Ref<SceneObject>& root : roots) {
        if (root) {
            ForEachObject(*root, [&](SceneObject& object) {
                components->insert(components->end(), object.m_components.begin(), object.m_components.end());
            });
        }
    }
    SyncAll(*components, false);
}

void Lifecycle::Wake(SceneObject& root) {
    Scratch<Component*> components;
    ForEachObject(root, [&](SceneObject& object) {
        components->insert(components->end(), object.m_components.begin(), object.m_components.end());
    });
    SyncAll(*components, false);
}

void Lifecycle::RefreshActivation(SceneObject& root) {
    Scratch<Component*> changed;
    UpdateActiveFlags(root, &*changed);
    // When the root has gone inactive, scripts stop before the engine's components; when it has
    // become active, they start after them. If its flag did not change, the list is empty and
    // nothing runs.
    SyncAll(*changed, !root.m_isActiveInHierarchy);
}

void Lifecycle::UpdateActiveFlags(SceneObject& object, std::vector<Component*>* changed) {
    const Transform* parent = object.m_transform->m_parent;
    const bool isActive =
        object.m_isActive && object.m_scene && object.Exists() && (!parent || parent->m_object->m_isActiveInHierarchy);
    // An unchanged flag ends the descent, as nothing below can differ. If a parent is switched on
    // over a child that is itself off, the child stays inactive and its own children are not
    // visited.
    if (std::exchange(object.m_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    if (changed) {
        changed->insert(changed->end(), object.m_components.begin(), object.m_components.end());
    }
    // Goes down only after this object's flag is stored, because the children read it.
    for (Transform* child : object.m_transform->m_children) {
        UpdateActiveFlags(*child->m_object, changed);
    }
}

// The engine's components are ready before any script wakes, and stay so until the scripts have stopped. The list may
// hold bare pointers, as nothing is freed before the end of the frame.
void Lifecycle::SyncAll(const std::vector<Component*>& components, bool scriptsFirst) {
    // Two passes over the same list: false gives the engine's components and then the scripts,
    // true the reverse.
    for (const bool scripts : {scriptsFirst, !scriptsFirst}) {
        for (Component* component : components) {
            if (component->m_isBehaviour == scripts) {
                Sync(*component);
            }
        }
    }
}

// Every hook may change the flags, so they are read afresh after each.
void Lifecycle::Sync(Component& component) {
    const auto isActive = [&] { return component.m_object->m_isActiveInHierarchy && !component.m_isDying; };
    if (!isActive()) {
        End(component.m_whileActive);
    } else if (!std::exchange(component.m_isAwake, true)) {
        // The flag is set before the hook, so a call that leads back here does not wake the
        // component again.
        RunHookOf(component, "OnAwake", [&] { component.OnAwake(); });
    }

    // Read again because OnAwake may have switched the object off or destroyed the component. Then
    // this is false, as m_isRunning still is, and OnEnable never runs.
    const bool runs = isActive() && component.m_enabled;
    if (std::exchange(component.m_isRunning, runs) == runs) {
        return;
    }
    // Told of both directions and in a killed run too, unlike OnDisable.
    component.OnRunningChanged(runs);
    if (runs) {
        if (component.m_isBehaviour) {
            BehaviourLoop::Enlist(static_cast<Behaviour&>(component));
        }
        RunHookOf(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        // What lasts while the component is enabled has ended by the time OnDisable runs.
        End(component.m_whileEnabled);
        if (!Engine::IsKilled()) {
            RunHookOf(component, "OnDisable", [&] { component.OnDisable(); });
        }
    }
}

void Lifecycle::DestroyTrees(const std::vector<Ref<SceneObject>>& roots, const std::function<void()>& afterHooks) {
    Scratch<SceneObject*> tops;
    Scratch<SceneObject*> objects;
    Scratch<Component*> components;
    const auto markDying = [&](SceneObject& object) {
        // Skips what is already being destroyed, so a hook that destroys part of the same tree
        // does not have it handled twice.
        if (std::exchange(object.m_isDying, true)) {
            return;
        }
        objects->push_back(&object);
        for (Component* component : object.m_components) {
            if (!std::exchange(component->m_isDying, true)) {
                components->push_back(component);
            }
        }
    };
    for (const Ref<SceneObject>& root : roots) {
        // For a root and then its own child, the child is already marked and only the root becomes
        // a top.
        if (root && !root->m_isDying) {
            tops->push_back(root);
            ForEachObject(*root, markDying);
        }
    }

    // All are marked dying by now, so Sync sees each as inactive and stops those that run. No
    // OnDestroy runs until the whole list has been through this.
    SyncAll(*components, true);
    // The scripts' hooks first, each kind in its order.
    for (const bool scripts : {true, false}) {
        for (Component* component : *components) {
            if (component->m_isBehaviour == scripts) {
                RunDestroyHook(*component);
            }
        }
    }
    // Runs once, after the destroy hooks but while the trees are still linked and their objects
    // still exist.
    if (afterHooks) {
        Guarded("unloading a scene", afterHooks);
    }

    for (SceneObject* object : *objects) {
        // Takes along what the hooks have put under it.
        for (const Ref<Transform>& child : object->m_transform->Children()) {
            // Children marked dying are already in the list or belong to a call further up the
            // stack. Only newcomers are left, and they get the full sequence of their own.
            if (child && !child->m_object->m_isDying) {
                DestroyTrees({child->m_object});
            }
        }
    }
    for (SceneObject* top : *tops) {
        // Read before Unlink, so that the former parent can still be told.
        Transform* parent = top->m_transform->m_parent;
        top->m_transform->Unlink();
        NotifyChildrenChanged(parent);
    }
    for (auto object = objects->rbegin(); object != objects->rend(); ++object) {
        (*object)->m_isActiveInHierarchy = false;
        // Backwards, so the transform at index 0 is finished after the components that point to
        // it. Finish leaves the list alone, so the indices hold.
        for (std::size_t index = (*object)->m_components.size(); index-- > 0;) {
            Finish(*(*object)->m_components[index]);
        }
        ObjectAccess::EndLifetime(**object);
        detail::RetireObject(**object);
    }
}

void Lifecycle::DestroyComponent(Component& component) {
    if (&component == component.m_object->m_transform) {
        throw std::logic_error("A transform cannot be destroyed by itself: destroy " + component.m_object->Path());
    }
    if (std::exchange(component.m_isDying, true)) {
        return;
    }
    // With the dying mark set, this ends the component's lifetimes and disables it if it was
    // running, ahead of its destroy hook.
    Sync(component);
    RunDestroyHook(component);
    SceneObject& object = *component.m_object;
    // Looked up only after the hooks, as they may have added or removed components and so moved
    // this one.
    const auto index = IndexOf(component);
    object.m_componentTypes.erase(object.m_componentTypes.begin() + index);
    object.m_components.erase(object.m_components.begin() + index);
    object.m_componentStamp = ++*s_lastComponentStamp;
    // The object must not keep a pointer to a watcher that is about to be freed, and its count of
    // deaf watchers has to follow the list.
    if (std::erase(object.m_transformWatchers, &component) > 0) {
        object.m_deafWatchers -= component.m_deafToOwnBody ? 1 : 0;
        if (object.m_transform) {
            object.m_transform->CountWatchers();
        }
    }
    Finish(component);
}

void Lifecycle::RunDestroyHook(Component& component) {
    const bool asked = component.m_needsDestroyHook && !component.m_object->IsTemplate();
    // One that never woke gets OnDestroy only if it needs the hook and its object is no template.
    // In a killed run none gets it.
    if ((component.m_isAwake || asked) && !Engine::IsKilled()) {
        RunHookOf(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
}

void Lifecycle::Finish(Component& component) {
    // Ends the object's existence at once, while RetireObject keeps its memory until the retired
    // objects are freed, so code still running inside it can return.
    ObjectAccess::EndLifetime(component);
    detail::RetireObject(component);
}

void Lifecycle::Notify(SceneObject& object, void (Component::*notice)()) {
    // Goes by index and reads the size each time, because a notice may attach or remove
    // components, which would break iterators.
    for (std::size_t index = 0; index < object.m_components.size(); ++index) {
        Component& component = *object.m_components[index];
        // Index 0 is the transform, which hears of changes even before it has woken; the others
        // must be awake.
        if ((component.m_isAwake || index == 0) && !component.m_isDying) {
            RunHookOf(component, "a change notice", [&] { (component.*notice)(); });
        }
    }
}

void Lifecycle::NotifyParentChanged(SceneObject& root) {
    // Gathered first, as a notice may move objects about in the tree while it is being told.
    Scratch<SceneObject*> objects;
    ForEachObject(root, [&](SceneObject& object) { objects->push_back(&object); });
    for (SceneObject* object : *objects) {
        Notify(*object, &Component::OnParentChanged);
    }
}

void Lifecycle::NotifyChildrenChanged(Transform* parent) {
    if (parent) {
        Notify(*parent->m_object, &Component::OnChildrenChanged);
    }
}
