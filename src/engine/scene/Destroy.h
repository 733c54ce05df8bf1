#pragma once

#include "engine/base/Ref.h"

#include <memory>

// Destroys a scene object with its children, one component, or an asset, at the end of the frame. Until then it is
// as alive as before. Does nothing for null.
void Destroy(Object* object);
// The same, after that many seconds of game time.
void Destroy(Object* object, float delay);
// Destroys it at once, hooks included. Its memory still lasts until the end of the frame, so the caller may be it.
void DestroyNow(Object* object);

namespace detail {
void AdoptObject(std::unique_ptr<Object> object);
// Frees an adopted object at the end of the frame.
void RetireObject(Object& object);
} // namespace detail

// Hands an object to the engine, which keeps it until it is destroyed or the run ends.
template <class T>
Ref<T> Adopt(std::unique_ptr<T> object) {
    Ref<T> ref = object.get();
    detail::AdoptObject(std::move(object));
    return ref;
}
