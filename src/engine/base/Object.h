#pragma once

#include "engine/base/Lifetime.h"

#include <type_traits>

class TypeInfo;

// The base of everything with an identity: scene objects, components, assets and services. A Ref can point at it
// and it can own subscriptions, timers and routines. It is gone once it is destroyed or deleted.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Positive, and unique within the run.
    int InstanceId() const { return m_instanceId; }
    bool Exists() const { return m_lifetime.IsAlive(); }
    // The object's most derived class.
    const TypeInfo& GetTypeInfo() const;
    const detail::LifeHandle& LifeHandle() const { return m_lifetime.Handle(); }

protected:
    // From here on every Ref to this object tests false, and all that it owns has ended.
    void EndLifetime() { m_lifetime.End(); }

private:
    friend struct ObjectAccess;

    // Destroys the object at once, hooks included, leaving only its memory.
    virtual void Dismantle() { EndLifetime(); }
    // Runs on a copy once its described fields are filled, to take over state that they do not hold.
    virtual void OnCopiedFrom(const Object& /*original*/) {}

    Lifetime m_lifetime;
    int m_instanceId;
    mutable const TypeInfo* m_typeInfo = nullptr;
};

// The engine's way to an object's private hooks.
struct ObjectAccess {
    static void Dismantle(Object& object) { object.Dismantle(); }
    static void EndLifetime(Object& object) { object.EndLifetime(); }
    static void CopiedFrom(Object& copy, const Object& original) { copy.OnCopiedFrom(original); }
    // For the maker of an object, which knows its class without looking it up.
    static void KnowType(const Object& object, const TypeInfo& type) { object.m_typeInfo = &type; }
};

namespace detail {

[[noreturn]] void ThrowNotAnObject();

// The life of the Object behind a pointer, which may be to one of its interfaces.
template <class T>
LifeHandle LifeOf(const T* target) {
    if (!target) {
        return {};
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(target)->LifeHandle();
    } else {
        static_assert(std::is_polymorphic_v<T>, "Derive from Object, or hold a Lifetime and pass that");
        const auto* object = dynamic_cast<const Object*>(target);
        if (!object) {
            ThrowNotAnObject();
        }
        return object->LifeHandle();
    }
}

} // namespace detail
