#pragma once

#include "engine/base/Owner.h"
#include "engine/reflect/Described.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Destroy.h"

class Transform;
template <class T>
class Task;
template <class T>
class TaskHandle;

// A part of a scene object. The engine's own parts derive from this directly and wake before the game's scripts,
// which derive from Behaviour. Constructors only set defaults: the object, the fields and the injected services are
// there from OnAwake on.
class Component : public Object, public ComponentSearch<Component> {
    DESCRIBED(Component, Object)

public:
    Component();
    ~Component() override;

    SceneObject* GetSceneObject() const { return m_object; }
    Transform* GetTransform() const { return m_transform; }
    // The scene object's name.
    const std::string& Name() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return m_isAwake; }
    // From the moment that its destruction begins. Read from the component itself, where Exists() asks its handle.
    bool IsDying() const { return m_isDying; }

    // Ends when the object next becomes inactive or this component is destroyed; has ended while it is inactive.
    Owner WhileActive();
    // Ends now all that WhileActive() owns.
    void EndActiveWork();
    // Ends when this component is next disabled, by itself or through its object: for what OnEnable sets up.
    Owner WhileEnabled();

    // Runs a routine (engine/async/Task.h) for as long as WhileActive() lasts. On an inactive object it never starts.
    TaskHandle<void> StartRoutine(Task<void> routine);
    void StopAllRoutines() { EndActiveWork(); }

protected:
    // Once, when its object is first active, even if the component is disabled.
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    // Also before OnDestroy.
    virtual void OnDisable() {}
    // Only if it woke or asked for it. All that is destroyed along with it is still there.
    virtual void OnDestroy() {}
    // Asks for OnDestroy even if the object is never active.
    void RequireDestroyHook() { m_needsDestroyHook = true; }

    // The notices below reach components that are awake, and a transform always.
    // The object, or one of its ancestors, has another parent.
    virtual void OnParentChanged() {}
    // A direct child came, went or changed its place in the order.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}
    // Asks for OnTransformChanged. Call it once, from OnAwake. A part of a physics body that takes no notice of the
    // poses that the body itself writes back is not told of those on its own object.
    void WatchTransform(bool deafToOwnBody = false);

private:
    friend class SceneObject;
    friend class Transform;
    friend struct Lifecycle;

    // The world pose changed, through the object's own transform or an ancestor's. Must not change the tree.
    virtual void OnTransformChanged() {}
    // Comes before OnEnable and OnDisable. It is for a base class, whose subclasses then have those two to themselves.
    virtual void OnRunningChanged(bool runs) {}
    void Dismantle() override;

    SceneObject* m_object = nullptr;
    // The object's, kept here so that asking for it does not reach into the object.
    Transform* m_transform = nullptr;
    std::unique_ptr<Lifetime> m_whileActive;
    std::unique_ptr<Lifetime> m_whileEnabled;
    bool m_enabled = true;
    bool m_isAwake = false;
    bool m_isRunning = false;
    bool m_isDying = false;
    bool m_isBehaviour = false;
    bool m_needsDestroyHook = false;
    bool m_deafToOwnBody = false;

    friend class Behaviour;
    friend struct BehaviourLoop;
};
