#pragma once

#include "engine/async/Observable.h"

// A stream that its holder pushes values into. Subscribers hear them at once, in subscription order; one that comes
// after the end gets the end. Copies are the same subject.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Subject(detail::Broadcaster()) {}

    void Emit(const T& value = {}) const { m_broadcaster.Emit(&value); }
    void Fail(const StreamError& error) const { m_broadcaster.Fail(error); }
    void Complete() const { m_broadcaster.Complete(); }

    void CompleteWith(const T& value = {}) const {
        // A subscriber may destroy this handle.
        const detail::Broadcaster broadcaster = m_broadcaster;
        broadcaster.Emit(&value);
        broadcaster.Complete();
    }

    bool HasSubscribers() const { return m_broadcaster.HasSubscribers(); }
    bool IsStopped() const { return m_broadcaster.IsStopped(); }

protected:
    explicit Subject(const detail::Broadcaster& broadcaster)
        : Observable<T>(broadcaster.AsStream()), m_broadcaster(broadcaster) {}

    detail::Broadcaster m_broadcaster;
};

// A subject that first gives each new subscriber its last values, also after its end. With `CompleteWith` and
// `co_await` it is the way to hand a task a result that comes later.
template <class T = Unit>
class ReplaySubject : public Subject<T> {
public:
    ReplaySubject() : ReplaySubject(1) {}
    explicit ReplaySubject(int count) : Subject<T>(detail::Broadcaster(count, detail::BoxValue<T>)) {}

    bool HasValue() const { return this->m_broadcaster.Latest() != nullptr; }

    T LatestOr(const T& fallback) const {
        return HasValue() ? detail::ValueAt<T>(this->m_broadcaster.Latest()) : fallback;
    }
};
