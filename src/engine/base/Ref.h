#pragma once

#include "engine/base/Object.h"

#include <cstddef>
#include <stdexcept>
#include <typeinfo>

// Thrown when an empty Ref, or one whose object is gone, is used.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The part of Ref that does not depend on the type.
class RefBase {
public:
    constexpr RefBase() = default;
    RefBase(void* target, detail::LifeHandle life) : m_target(target), m_life(std::move(life)) {}

    bool IsAlive() const { return m_life.IsAlive(); }
    // Whether it was given an object, even one that is gone by now.
    bool IsSet() const { return m_life.Record() != nullptr; }
    Object* GetObject() const { return IsAlive() ? m_life.Record()->object : nullptr; }
    // The same for all handles to one object, also after it is gone.
    const void* Identity() const { return m_life.Record(); }
    const detail::LifeHandle& LifeHandle() const { return m_life; }

protected:
    [[noreturn]] void ThrowMissing(const std::type_info& pointerType) const;

    void* m_target = nullptr;
    detail::LifeHandle m_life;
};

// A handle to an Object, or to an interface of one, that does not own it. It tests false once the object is gone
// and throws MissingReference if used then, but keeps its identity, so it stays a sound key in lists and maps.
// T may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref : public RefBase {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : RefBase(Erase(target), detail::LifeOf(target)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(Erase(other.Get()), other.LifeHandle()) {}

    // For code that finds objects by TypeInfo: `erased` must point at a T.
    static Ref FromErased(RefBase erased) {
        Ref ref;
        static_cast<RefBase&>(ref) = std::move(erased);
        return ref;
    }

    // Null when the object is gone.
    T* Get() const { return IsAlive() ? static_cast<T*>(m_target) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!IsAlive()) {
            ThrowMissing(typeid(T*));
        }
        return static_cast<T*>(m_target);
    }
    T& operator*() const { return *operator->(); }

    // The same object as another class or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    template <class U>
    bool operator==(U* other) const {
        return other ? Identity() == detail::LifeOf(other).Record() : !IsAlive();
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    // An arbitrary order that differs between runs: for lookups, never for walking.
    bool operator<(const Ref& other) const { return std::less<const void*>()(Identity(), other.Identity()); }

private:
    static void* Erase(T* target) { return const_cast<void*>(static_cast<const void*>(target)); }
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const noexcept { return std::hash<const void*>()(ref.Identity()); }
};
