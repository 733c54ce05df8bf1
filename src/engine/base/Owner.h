#pragma once

#include "engine/base/Ref.h"

// Says whose a subscription, callback, timer, tween or routine is: it ends when its owner does. Take it by value;
// callers pass `this`, a Ref, a Lifetime or Owner::Run(). An empty owner counts as one that has ended.
class Owner {
public:
    using ListenerId = std::uint64_t;

    constexpr Owner() = default;
    template <class T>
        requires std::is_polymorphic_v<T>
    Owner(const T* object) : m_life(detail::LifeOf(object)) {}
    Owner(const RefBase& ref) : m_life(ref.LifeHandle()) {}
    Owner(const Lifetime& lifetime) : m_life(lifetime.Handle()) {}

    // Lasts until the engine is torn down.
    static Owner Run();

    bool IsAlive() const { return m_life.IsAlive(); }
    // Null when the owner has ended or is a bare Lifetime.
    Object* GetObject() const { return IsAlive() ? m_life.Record()->object : nullptr; }

    // Calls the listener when the owner ends, or at once if it has. The owner already tests as gone by then.
    ListenerId OnEnd(std::function<void()> listener) const;
    // Takes a listener back. What finishes before its owner must do so, or a long-lived owner piles them up.
    void Forget(ListenerId id) const;

    bool operator==(const Owner& other) const { return m_life.Record() == other.m_life.Record(); }

private:
    detail::LifeHandle m_life;
};

namespace detail {
void EndRunLifetime();
}
