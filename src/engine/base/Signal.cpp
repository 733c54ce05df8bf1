/*
 * Keeps a signal's listeners in a shared list, which Editable copies before a change if a running
 * call still holds it. Adding and removing both go through Editable.
 */
#include "engine/base/Signal.h"

#include <algorithm>

namespace detail {

int SignalBase::Count() const {
    if (!m_listeners) {
        return 0;
    }
    const auto isLive = [](const DelegateBase& listener) { return static_cast<bool>(listener); };
    return static_cast<int>(std::count_if(m_listeners->begin(), m_listeners->end(), isLive));
}

void SignalBase::RemoveAll(const Owner& owner) {
    std::erase_if(Editable(), [&](const DelegateBase& listener) { return listener.GetOwner() == owner; });
}

void SignalBase::AddListener(const DelegateBase& listener) {
    Listeners& listeners = Editable();
    // Ended listeners are swept out only when the list is full, which may save it from growing.
    if (listeners.size() == listeners.capacity()) {
        std::erase_if(listeners, [](const DelegateBase& other) { return !other; });
    }
    if (listener) {
        listeners.push_back(listener);
    }
}

void SignalBase::RemoveListener(const DelegateBase& listener) {
    Listeners& listeners = Editable();
    const auto isSame = [&](const DelegateBase& other) { return other.Equals(listener); };
    const auto latest = std::find_if(listeners.rbegin(), listeners.rend(), isSame);
    if (latest != listeners.rend()) {
        // base() points one past the reverse iterator's element, so step on first to erase the
        // match itself.
        listeners.erase(std::next(latest).base());
    }
}

SignalBase::Listeners& SignalBase::Editable() {
    if (!m_listeners) {
        m_listeners = std::make_shared<Listeners>();
    } else if (m_listeners.use_count() > 1) {
        // A second holder is a call walking the list, and a change in place could invalidate its
        // iterators.
        m_listeners = std::make_shared<Listeners>(*m_listeners);
    }
    return *m_listeners;
}

} // namespace detail
