#pragma once

#include "engine/base/Owner.h"

#include <array>
#include <cstring>
#include <memory>

namespace detail {

// What a delegate calls. Copies of a delegate share it, and a running call holds it.
class DelegateTarget {
public:
    // Object and method, or the function; all zero for a lambda, which equals only its own copies.
    using Key = std::array<std::uintptr_t, 3>;

    virtual ~DelegateTarget();

    Owner owner;
    bool needsOwner = true;
    Key key{};
};

class DelegateBase {
public:
    // False when it is empty or its owner is gone.
    explicit operator bool() const { return m_target && (!m_target->needsOwner || m_target->owner.IsAlive()); }
    bool Equals(const DelegateBase& other) const;
    // Owner::Run() for a function that captures nothing.
    Owner GetOwner() const;
    const std::shared_ptr<DelegateTarget>& Target() const { return m_target; }

protected:
    void Adopt(DelegateTarget* target);

    std::shared_ptr<DelegateTarget> m_target;
};

} // namespace detail

template <class Signature = void()>
class Delegate;

// A callback that ends with its owner: calling it when it is empty or the owner is gone does nothing and gives a
// default result. Two delegates made from the same object and method are equal. The function may leave out all of
// the arguments.
//
//     Delegate<void(int)> onScore{this, &Hud::ShowScore};
//     Delegate<> onDone{this, [this] { Close(); }};
template <class Result, class... Args>
class Delegate<Result(Args...)> : public detail::DelegateBase {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires(std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>)
    Delegate(Owner owner, Function function) {
        Bind(std::move(function));
        m_target->owner = std::move(owner);
    }

    template <class Pointer, class Method, class Class>
        requires std::is_function_v<Method>
    Delegate(const Pointer& target, Method Class::*method) {
        Class* object = target;
        Bind([object, method](Args... args) -> decltype(auto) {
            if constexpr (std::is_invocable_v<Method Class::*, Class*, Args...>) {
                return (object->*method)(std::forward<Args>(args)...);
            } else {
                return (object->*method)();
            }
        });
        m_target->owner = Owner(target);
        m_target->key[0] = reinterpret_cast<std::uintptr_t>(object);
        static_assert(sizeof(method) <= 2 * sizeof(std::uintptr_t));
        std::memcpy(&m_target->key[1], &method, sizeof(method));
    }

    // Only a function that captures nothing can do without an owner.
    template <class Function>
        requires((std::is_empty_v<Function> || std::is_pointer_v<Function>) &&
                 (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>))
    Delegate(Function function) {
        Bind(function);
        m_target->needsOwner = false;
        if constexpr (std::is_pointer_v<Function>) {
            m_target->key[0] = reinterpret_cast<std::uintptr_t>(function);
        }
    }

    Result operator()(Args... args) const { return CallErased(*this, std::forward<Args>(args)...); }

    // For containers that keep delegates of this signature without their type.
    static Result CallErased(const detail::DelegateBase& delegate, Args... args) {
        if (!delegate) {
            return Result();
        }
        const auto running = delegate.Target();
        return static_cast<Callable&>(*running).Call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const { return Equals(other); }

private:
    struct Callable : detail::DelegateTarget {
        virtual Result Call(Args... args) = 0;
    };

    template <class Function>
    struct Holder final : Callable {
        explicit Holder(Function&& held) : function(std::move(held)) {}
        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                return static_cast<Result>(function(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>(function());
            }
        }
        Function function;
    };

    template <class Function>
    void Bind(Function function) {
        Adopt(new Holder<Function>(std::move(function)));
    }
};
