#pragma once

#include <optional>
#include <vector>

#include "engine/base/Guarded.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/pointer/PointerEvent.h"

// Turns Input's pointer into the events of PointerEvent.h, at the start of each frame.
namespace Pointer {

// The state as of this frame.
const PointerEvent& Current();

// The topmost object at a point of the screen, and all of them from the top down.
Ref<SceneObject> HitAt(Vector2 screenPoint);
std::vector<Ref<SceneObject>> HitsAt(Vector2 screenPoint);
// The object whose listeners a tap there would reach; empty when it would only be swallowed.
Ref<SceneObject> TapTargetAt(Vector2 screenPoint);
// A point where a tap reaches the object, or a listener within it. None when it is hidden, covered or disabled.
std::optional<Vector2> FindTapPoint(const SceneObject& object);

Ref<SceneObject> Selected();
void Select(Ref<SceneObject> object);

// The object's listeners of one kind that are active and enabled.
template <class Listener>
std::vector<Ref<Listener>> ListenersOn(const SceneObject* object) {
    std::vector<Ref<Listener>> listeners = object ? object->GetComponents<Listener>() : std::vector<Ref<Listener>>();
    std::erase_if(listeners,
                  [](const auto& listener) { return !listener.template As<Component>()->IsActiveAndEnabled(); });
    return listeners;
}

// The nearest object from this one upwards with a listener of any of those kinds.
template <class... Listeners>
Ref<SceneObject> NearestListener(const SceneObject* from) {
    for (const Transform* at = from ? from->GetTransform() : nullptr; at; at = at->Parent()) {
        if ((!ListenersOn<Listeners>(at->GetSceneObject()).empty() || ...)) {
            return at->GetSceneObject();
        }
    }
    return nullptr;
}

// Hands an event to one object: Pointer::Send(button, &IClickListener::OnPointerClick, event).
template <class Listener, class... Parameters, class... Arguments>
void Send(const SceneObject* object, void (Listener::*method)(Parameters...), const Arguments&... arguments) {
    for (const Ref<Listener>& listener : ListenersOn<Listener>(object)) {
        if (listener) {
            Guarded("a pointer event", [&] { (listener.Get()->*method)(arguments...); });
        }
    }
}

} // namespace Pointer
