#pragma once

#include "engine/base/Signal.h"
#include "engine/reflect/CallArgument.h"

#include <vector>

// A field for callbacks that are wired in data, such as a button's click. Code can listen as well. Authored as
// "Close", "Panel.SetActive(true)" or a list of those; see docs/engine/scene.md.
class CallList {
public:
    struct Call {
        Ref<Object> target;
        std::string method;
        // When set, it is passed instead of the argument of Invoke.
        CallArgument argument;
    };

    // Runs the wired calls, then the listeners. A method that takes an object gets an empty one if none is given.
    void Invoke(const CallArgument& argument = {}) const;

    template <class Target, class Function>
    void Add(const Target& owner, Function function) {
        m_listeners.Add(owner, std::move(function));
    }
    void Add(const Delegate<>& listener) { m_listeners.Add(listener); }
    template <class Target, class Method>
    void Remove(const Target& target, Method method) {
        m_listeners.Remove(target, method);
    }
    // Leaves the wired calls.
    void ClearListeners() { m_listeners.Clear(); }

    bool IsEmpty() const { return m_calls.empty() && m_listeners.IsEmpty(); }
    const std::vector<Call>& Calls() const { return m_calls; }
    std::vector<Call>& Calls() { return m_calls; }

private:
    std::vector<Call> m_calls;
    Signal<> m_listeners;
};
