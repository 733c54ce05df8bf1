#pragma once

#include "engine/base/Delegate.h"

#include <vector>

namespace detail {

class SignalBase {
public:
    // How many listeners still have their owner.
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    void Clear() { m_listeners.reset(); }
    void RemoveAll(const Owner& owner);

protected:
    using Listeners = std::vector<DelegateBase>;

    void AddListener(const DelegateBase& listener);
    void RemoveListener(const DelegateBase& listener);

    // Replaced, not changed, while a call is walking it.
    std::shared_ptr<Listeners> m_listeners;

private:
    Listeners& Editable();
};

} // namespace detail

// An event with any number of listeners, called in the order in which they were added. A call reaches those that
// were listening when it began, except any whose owner has gone since. What a listener throws ends the call.
//
//     Signal<int> ScoreChanged;     ScoreChanged.Add(this, &Hud::ShowScore);     ScoreChanged(120);
template <class... Args>
class Signal : public detail::SignalBase {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(const Listener& listener) { AddListener(listener); }
    template <class Target, class Function>
    void Add(const Target& owner, Function function) {
        AddListener(Listener(owner, std::move(function)));
    }

    // Removes the latest equal listener.
    void Remove(const Listener& listener) { RemoveListener(listener); }
    template <class Target, class Method>
    void Remove(const Target& target, Method method) {
        RemoveListener(Listener(target, method));
    }

    void operator()(Args... args) const {
        if (const auto listeners = m_listeners) {
            for (const detail::DelegateBase& listener : *listeners) {
                Listener::CallErased(listener, args...);
            }
        }
    }
};
