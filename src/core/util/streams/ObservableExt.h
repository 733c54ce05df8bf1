#pragma once

#include "engine/async/Streams.h"

// The game's own stream operators. Their times are game time, in seconds.
namespace ObservableExt {

// Holds the values back while `delayObservable` last said true, and lets them out in order when it says false or
// completes. The source's completion drops what is held, unless `delayCompleted` holds that back too.
template <class T>
Observable<T> DelayWhen(const Observable<T>& source, const Observable<bool>& delayObservable,
                        bool delayCompleted = false) {
    struct State {
        std::vector<T> buffer;
        bool delay = false;
        bool completed = false;
    };
    return Streams::Create<T>([=](const Observer<T>& out) {
        const auto state = std::make_shared<State>();
        const auto fail = [out](const StreamError& error) { out.Fail(error); };
        const auto onStateChanged = [=](bool delay) {
            state->delay = delay;
            if (delay) return;
            for (const T& value : std::exchange(state->buffer, {})) {
                out.Emit(value);
            }
            if (state->completed) out.Complete();
        };
        // The delay stream's end lets everything out; its failure ends this stream.
        const auto onStateCompleted = [=] { onStateChanged(false); };
        const auto onStateException = fail;
        const auto onValue = [=](const T& value) {
            if (state->delay) {
                state->buffer.push_back(value);
            } else {
                out.Emit(value);
            }
        };
        const auto onCompleted = [=] {
            state->completed = true;
            if (!delayCompleted || !state->delay) out.Complete();
        };
        const Owner subscriber = out.AsOwner();
        delayObservable.DistinctUntilChanged().Subscribe(subscriber, onStateChanged, onStateException,
                                                         onStateCompleted);
        source.Subscribe(subscriber, onValue, fail, onCompleted);
    });
}

// Gathers values into a list, which goes out once it holds `count` of them or none has come for `dueTime`.
template <class T>
Observable<std::vector<T>> ThrottleWithCountBuffered(const Observable<T>& source, float dueTime, int count) {
    struct Throttle {
        std::vector<T> values;
        // The timer of the latest value.
        SubscriptionSlot cancelable;
    };
    if (count < 0) throw std::invalid_argument("A throttle's count must not be negative.");
    return Streams::Create<std::vector<T>>([=](const Observer<std::vector<T>>& out) {
        const auto state = std::make_shared<Throttle>();
        const Owner subscriber = out.AsOwner();
        const auto flush = [=] {
            if (!state->values.empty()) out.Emit(std::exchange(state->values, {}));
        };
        const auto onValue = [=](const T& value) {
            state->values.push_back(value);
            state->cancelable = After(subscriber, Seconds(dueTime), flush);
            if (std::ssize(state->values) == count) flush();
        };
        const auto onCompleted = [=] {
            flush();
            out.Complete();
        };
        source.Subscribe(
            subscriber, onValue, [out](const StreamError& error) { out.Fail(error); }, onCompleted);
    });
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
