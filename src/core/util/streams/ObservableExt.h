#pragma once

#include "engine/async/Streams.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

// The game's own stream operators. Their times are game time, in seconds.
namespace ObservableExt {

// Holds the values back while `delayObservable` last said true, and lets them out in order when it says false or
// completes. The source's completion drops what is held, unless `delayCompleted` holds that back too.
template <class T>
class DelayWhenObservable {
public:
    DelayWhenObservable(Observable<T> source, Observable<bool> delayObservable, bool delayCompleted)
        : source(std::move(source)), delayObservable(std::move(delayObservable)), delayCompleted(delayCompleted) {}

    // Each subscriber gets a DelayWhen of its own, and subscribes to the delay stream first.
    Observable<T> AsObservable() const {
        return Streams::Create<T>(
            [parent = *this](const Observer<T>& out) { std::make_shared<DelayWhen>(parent, out)->Run(); });
    }

private:
    class DelayWhen : public std::enable_shared_from_this<DelayWhen> {
    public:
        DelayWhen(DelayWhenObservable parent, Observer<T> out) : m_parent(std::move(parent)), m_out(std::move(out)) {}

        void Run() {
            const auto self = this->shared_from_this();
            const Owner subscriber = m_out.AsOwner();
            m_stateSubscription = m_parent.delayObservable.DistinctUntilChanged().Subscribe(
                subscriber, [self](bool state) { self->OnStateChanged(state); },
                [self](const StreamError& error) { self->OnStateException(error); },
                [self] { self->OnStateCompleted(); });
            m_parent.source.Subscribe(
                subscriber, [self](const T& value) { self->OnNext(value); },
                [self](const StreamError& error) { self->OnError(error); }, [self] { self->OnCompleted(); });
        }

    private:
        void OnNext(const T& value) {
            if (m_delay) {
                m_buffer.push_back(value);
            } else {
                m_out.Emit(value);
            }
        }

        void OnStateChanged(bool state) {
            m_delay = state;
            if (state) return;
            for (const T& value : std::exchange(m_buffer, {})) {
                m_out.Emit(value);
            }
            if (m_completed) Complete();
        }

        // The delay stream's end lets everything out; its failure ends this stream.
        void OnStateCompleted() { OnStateChanged(false); }

        void OnStateException(const StreamError& error) {
            m_stateSubscription.Dispose();
            m_out.Fail(error);
        }

        void OnCompleted() {
            if (m_parent.delayCompleted) {
                m_completed = true;
                if (m_delay) return;
            }
            Complete();
        }

        void OnError(const StreamError& error) {
            m_stateSubscription.Dispose();
            m_out.Fail(error);
        }

        void Complete() {
            m_stateSubscription.Dispose();
            m_out.Complete();
        }

        DelayWhenObservable m_parent;
        Observer<T> m_out;
        std::vector<T> m_buffer;
        Subscription m_stateSubscription;
        bool m_delay = false;
        // A completion is being held.
        bool m_completed = false;
    };

    Observable<T> source;
    Observable<bool> delayObservable;
    bool delayCompleted = false;
};

template <class T>
Observable<T> DelayWhen(const Observable<T>& source, const Observable<bool>& delayObservable,
                        bool delayCompleted = false) {
    return DelayWhenObservable<T>(source, delayObservable, delayCompleted).AsObservable();
}

// Gathers values into a list, which goes out once it holds `count` of them or none has come for `dueTime`.
template <class T>
class ThrottleObservableCountBuffered {
public:
    // Makes the timer of one quiet period.
    using Scheduler = Wait (*)(double seconds);

    ThrottleObservableCountBuffered(Observable<T> source, float dueTime, Scheduler scheduler, int count)
        : source(std::move(source)), dueTime(dueTime), scheduler(scheduler), count(count) {
        if (count < 0) throw std::invalid_argument("A throttle's count must not be negative.");
    }

    Observable<std::vector<T>> AsObservable() const {
        return Streams::Create<std::vector<T>>(
            [parent = *this](const Observer<std::vector<T>>& out) { std::make_shared<Throttle>(parent, out)->Run(); });
    }

private:
    class Throttle : public std::enable_shared_from_this<Throttle> {
    public:
        Throttle(ThrottleObservableCountBuffered parent, Observer<std::vector<T>> out)
            : parent(std::move(parent)), m_out(std::move(out)) {
            values.reserve(this->parent.count);
        }

        void Run() {
            const auto self = this->shared_from_this();
            parent.source.Subscribe(
                m_out.AsOwner(), [self](const T& value) { self->OnNext(value); },
                [self](const StreamError& error) { self->OnError(error); }, [self] { self->OnCompleted(); });
        }

    private:
        void OnNext(const T& value) {
            values.push_back(value);
            const uint64_t currentId = ++id;
            if (std::ssize(values) == parent.count) EmitFor(currentId);
            // The previous value's timer goes as this one's comes.
            cancelable = After(m_out.AsOwner(), parent.scheduler(parent.dueTime),
                               [self = this->shared_from_this(), currentId] { self->EmitFor(currentId); });
        }

        // Only for the latest value, and never an empty list.
        void EmitFor(uint64_t valueId) {
            if (values.empty() || id != valueId) return;
            std::vector<T> list = std::exchange(values, {});
            values.reserve(parent.count);
            m_out.Emit(list);
        }

        void OnCompleted() {
            cancelable.Clear();
            if (!values.empty()) m_out.Emit(std::exchange(values, {}));
            ++id;
            m_out.Complete();
        }

        void OnError(const StreamError& error) {
            cancelable.Clear();
            values.clear();
            ++id;
            m_out.Fail(error);
        }

        ThrottleObservableCountBuffered parent;
        Observer<std::vector<T>> m_out;
        std::vector<T> values;
        SubscriptionSlot cancelable;
        uint64_t id = 0;
    };

    Observable<T> source;
    float dueTime;
    Scheduler scheduler;
    int count;
};

// The quiet period is counted in game time.
template <class T>
Observable<std::vector<T>> ThrottleWithCountBuffered(const Observable<T>& source, float dueTime, int count) {
    return ThrottleObservableCountBuffered<T>(source, dueTime, &Seconds, count).AsObservable();
}

// Numbers each value from 1, starting again after `dueTime` without one.
template <class T>
Observable<std::pair<T, int>> WithComboCounter(const Observable<T>& source, float dueTime) {
    return Streams::Create<std::pair<T, int>>([=](const Observer<std::pair<T, int>>& out) {
        const Owner subscriber = out.AsOwner();
        // While its reset timer runs, the next value continues the combo.
        auto comboCounter = [=, counter = 0, cancelable = Subscription()](const T& value) mutable {
            counter = cancelable.IsActive() ? counter + 1 : 1;
            std::exchange(cancelable, After(subscriber, Seconds(dueTime), {})).Dispose();
            out.Emit({value, counter});
        };
        source.Subscribe(
            subscriber, comboCounter, [out](const StreamError& error) { out.Fail(error); }, [out] { out.Complete(); });
    });
}

} // namespace ObservableExt
