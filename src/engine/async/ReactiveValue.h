#pragma once

#include "engine/async/Observable.h"

// A value that can be watched: a subscriber gets the current value at once, then each change.
template <class T>
class ReactiveValue : public Observable<T> {
public:
    ReactiveValue() : ReactiveValue(T{}) {}
    explicit ReactiveValue(const T& initial) : ReactiveValue(detail::Broadcaster(1, detail::BoxValue<T>), initial) {}
    ReactiveValue(const ReactiveValue&) = delete;
    ReactiveValue& operator=(const ReactiveValue&) = delete;

    T Value() const { return detail::ValueAt<T>(m_broadcaster.Latest()); }

    // Silent when the value is equal to the current one.
    void SetValue(const T& value) {
        if (!(detail::ValueAt<T>(m_broadcaster.Latest()) == value)) SetValueAndNotify(value);
    }

    void SetValueAndNotify(const T& value) { m_broadcaster.Emit(&value); }

private:
    ReactiveValue(const detail::Broadcaster& broadcaster, const T& initial)
        : Observable<T>(broadcaster.AsStream()), m_broadcaster(broadcaster) {
        m_broadcaster.Emit(&initial);
    }

    detail::Broadcaster m_broadcaster;
};
