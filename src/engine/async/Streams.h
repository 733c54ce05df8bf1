#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Signal.h"

namespace detail {

template <class... Args>
struct SignalValue {
    using Type = std::conditional_t<sizeof...(Args) == 0, Unit, std::tuple<Args...>>;
};

template <class Arg>
struct SignalValue<Arg> {
    using Type = Arg;
};

} // namespace detail

// The ways to make a stream.
namespace Streams {

// One value, then the completion.
template <class T = Unit>
Observable<T> Just(const T& value = {}) {
    return Observable<T>(detail::Stream::Just(detail::BoxValue<T>(&value)));
}

template <class T = Unit>
Observable<T> Empty() {
    return {};
}

template <class T = Unit>
Observable<T> Never() {
    return Observable<T>(detail::Stream::Never());
}

template <class T = Unit>
Observable<T> Fail(const StreamError& error) {
    return Observable<T>(detail::Stream::Fail(error));
}

// Calls `produce` with an `Observer<T>` for each subscriber.
template <class T = Unit, class F>
Observable<T> Create(F produce) {
    return Observable<T>(detail::Stream(
        [produce](const detail::SinkPtr& sink) mutable { sink->Guard([&] { produce(Observer<T>(sink)); }); }));
}

// Calls `factory` for each subscriber, and follows the stream it returns.
template <class F>
auto Defer(F factory) {
    using T = typename std::invoke_result_t<F&>::ValueType;
    return Observable<T>(detail::Stream::Defer([factory]() mutable -> detail::Stream { return factory().Core(); }));
}

template <class T>
Observable<T> From(std::vector<T> values) {
    return Create<T>([values = std::move(values)](const Observer<T>& observer) {
        for (const T& value : values)
            observer.Emit(value);
        observer.Complete();
    });
}

// A value for each call of a signal: nothing, its argument, or a tuple of its arguments. The signal must exist when
// the stream is subscribed, but need not outlive the subscription.
template <class... Args>
auto FromSignal(Signal<Args...>& signal) {
    using T = typename detail::SignalValue<std::decay_t<Args>...>::Type;
    return Create<T>([&signal](const Observer<T>& observer) {
        signal.Add(observer.AsOwner(), [observer](Args... args) { observer.Emit(T{args...}); });
    });
}

// One tick when the wait is over, then the completion.
inline Observable<> Timer(const Wait& wait) {
    return Observable<>(detail::Stream::Timer(wait));
}

// A tick each time the wait is over. Add `StartWith()` for one at once.
inline Observable<> Interval(const Wait& wait) {
    return Observable<>(detail::Stream::Interval(wait));
}

inline Observable<> EveryFrame() {
    return Interval(NextFrame());
}

// What `read` gives now, and each change of it, looked for once a frame.
template <class F>
auto Watch(F read) {
    return EveryFrame().StartWith().Map(std::move(read)).DistinctUntilChanged();
}

template <class T>
std::vector<detail::Stream> CoresOf(const std::vector<Observable<T>>& sources) {
    std::vector<detail::Stream> cores;
    for (const Observable<T>& source : sources)
        cores.push_back(source.Core());
    return cores;
}

template <class T>
Observable<T> Merge(const std::vector<Observable<T>>& sources) {
    return Observable<T>(detail::Stream::Merge(CoresOf(sources)));
}

// A tick for every value of streams of any types.
template <class... Ts>
Observable<> MergeAsUnit(const Observable<Ts>&... sources) {
    return Observable<>(detail::Stream::Merge({sources.Core()...}).AsUnit());
}

template <class T>
Observable<T> Concat(const std::vector<Observable<T>>& sources) {
    return Observable<T>(detail::Stream::Concat(CoresOf(sources)));
}

// One tick once all have completed; at once for an empty list.
template <class T>
Observable<> WhenAll(const std::vector<Observable<T>>& sources) {
    return Observable<>(detail::Stream::WhenAll(CoresOf(sources)));
}

// The latest value of each, whenever one changes and all have one. An empty list gives nothing.
template <class T>
Observable<std::vector<T>> CombineLatest(const std::vector<Observable<T>>& sources) {
    std::vector<detail::Stream::Input> inputs;
    for (const Observable<T>& source : sources)
        inputs.push_back(source.AsInput());
    auto toList = [](const detail::Values& values, detail::Sink& out) {
        std::vector<T> list;
        for (const void* value : values)
            list.push_back(detail::ValueAt<T>(value));
        out.Emit(&list);
    };
    return Observable<std::vector<T>>(detail::Stream::CombineLatest(std::move(inputs), toList));
}

// The same for streams of different types, as a tuple.
template <class... Ts>
Observable<std::tuple<Ts...>> CombineLatest(const Observable<Ts>&... sources) {
    auto toTuple = [](const Ts&... values) { return std::tuple<Ts...>(values...); };
    return Observable<std::tuple<Ts...>>(
        detail::Stream::CombineLatest({sources.AsInput()...}, detail::MakeCombiner<Ts...>(toTuple)));
}

// The last value of each, in the list's order, once all have completed.
template <class T>
Observable<std::vector<T>> Collect(std::vector<Observable<T>> sources) {
    for (Observable<T>& source : sources)
        source = source.Last();
    return CombineLatest(sources).DefaultIfEmpty();
}

} // namespace Streams
