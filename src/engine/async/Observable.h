#pragma once

#include "engine/async/StreamCore.h"

#include <algorithm>
#include <optional>
#include <utility>

// What the producer of a stream pushes into; see `Streams::Create`. Copies feed the same subscriber, and once that
// is gone every call does nothing.
template <class T = Unit>
class Observer {
public:
    explicit Observer(detail::SinkPtr sink) : m_sink(std::move(sink)) {}

    void Emit(const T& value = {}) const { m_sink->Emit(&value); }
    void Fail(const StreamError& error) const { m_sink->Fail(error); }
    void Complete() const { m_sink->Complete(); }

    void CompleteWith(const T& value = {}) const {
        const detail::SinkPtr sink = m_sink;
        sink->Emit(&value);
        sink->Complete();
    }

    bool IsActive() const { return m_sink->IsActive(); }
    // Ends `work` when this subscription ends, for whatever reason.
    void Add(const Subscription& work) const { m_sink->Add(work.Activity()); }
    void OnDispose(std::function<void()> cleanUp) const { m_sink->OnDispose(std::move(cleanUp)); }
    // An owner that ends with this subscription, for the callbacks and tasks that feed it.
    Owner AsOwner() const { return m_sink->AsOwner(); }

private:
    detail::SinkPtr m_sink;
};

// A stream of values that ends with a completion, with an error, or never. It is a cheap handle to a recipe: nothing
// runs until `Subscribe`, and each subscriber runs it anew. Delivery is synchronous and re-entrant. A default
// stream is the empty one.
//
// Every callback may take the value, nothing, or the members of a pair. What an operator's callback throws becomes
// the stream's error; what a subscriber throws travels back to the sender.
template <class T = Unit>
class [[nodiscard]] Observable {
public:
    using ValueType = T;

    Observable() = default;
    explicit Observable(detail::Stream stream) : m_stream(std::move(stream)) {}

    // An error without a handler is logged.
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    Subscription Subscribe(const Owner& owner, F onValue, detail::FailureHandler onError = {},
                           std::function<void()> onCompleted = {}) const {
        return m_stream.Subscribe(owner, Erase<void>(std::move(onValue)), std::move(onError), std::move(onCompleted));
    }

    template <class Self, class Class, class Result, class... Args>
    Subscription Subscribe(Self* self, Result (Class::*method)(Args...)) const {
        return Subscribe(self, [self, method](Args... args) { (self->*method)(args...); });
    }

    // Runs the stream for its effects.
    Subscription Subscribe(const Owner& owner) const { return m_stream.Subscribe(owner, {}, {}, {}); }

    Subscription SubscribeToCompletion(const Owner& owner, std::function<void()> onCompleted,
                                       detail::FailureHandler onError = {}) const {
        return m_stream.Subscribe(owner, {}, std::move(onError), std::move(onCompleted));
    }

    // Changing values

    template <class F>
    auto Map(F selector) const {
        using Result = detail::CallResult<F, T>;
        return Observable<Result>(m_stream.Transform([selector](const void* value, detail::Sink& out) mutable {
            const Result result = detail::Call(selector, detail::ValueAt<T>(value));
            out.Emit(&result);
        }));
    }

    Observable<Unit> AsUnit() const { return Observable<Unit>(m_stream.AsUnit()); }

    // Only the completion or the error, as a stream of any type.
    template <class U = T>
    Observable<U> IgnoreValues() const {
        return Observable<U>(m_stream.IgnoreValues());
    }

    template <class State, class F>
    Observable<State> Scan(State seed, F accumulate) const {
        return Map([state = std::move(seed), accumulate](const T& value) mutable {
            state = accumulate(state, value);
            return state;
        });
    }

    // (previous, current), from the second value on.
    auto Pairwise() const {
        auto step = [previous = std::optional<T>()](const void* value, detail::Sink& out) mutable {
            if (const std::optional<T> before = std::exchange(previous, detail::ValueAt<T>(value))) {
                const std::pair<T, T> pair(*before, *previous);
                out.Emit(&pair);
            }
        };
        return Observable<std::pair<T, T>>(m_stream.Transform(step));
    }

    // All the values as one list, at the completion.
    auto ToList() const {
        return Observable<std::vector<T>>(detail::Stream::Defer([source = *this] {
            auto list = std::make_shared<std::vector<T>>();
            const Observable collect = source.Do([list](const T& value) { list->push_back(value); });
            return collect.Core().IgnoreValues().DefaultIfEmpty(list);
        }));
    }

    // Choosing values

    template <class F>
    Observable Filter(F predicate) const {
        return Observable(m_stream.Filter(Erase<bool>(std::move(predicate))));
    }

    Observable WhereTrue() const {
        return Filter([](bool value) { return value; });
    }

    Observable WhereFalse() const {
        return Filter([](bool value) { return !value; });
    }

    // Drops every value, or key, that has been seen before.
    Observable Distinct() const { return Distinct(std::identity()); }

    template <class F>
    Observable Distinct(F keyOf) const {
        return Filter([keyOf, seen = std::vector<detail::CallResult<F, T>>()](const T& value) mutable {
            const auto key = detail::Call(keyOf, value);
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) return false;
            seen.push_back(key);
            return true;
        });
    }

    Observable DistinctUntilChanged() const { return DistinctUntilChanged(std::identity()); }

    template <class F>
    Observable DistinctUntilChanged(F keyOf) const {
        return Filter([keyOf, last = std::optional<detail::CallResult<F, T>>()](const T& value) mutable {
            auto key = detail::Call(keyOf, value);
            if (last.has_value() && *last == key) return false;
            last.emplace(std::move(key));
            return true;
        });
    }

    Observable Take(int count) const { return Observable(m_stream.Take(count)); }
    Observable First() const { return Take(1); }
    Observable Last() const { return Observable(m_stream.Last(detail::BoxValue<T>)); }
    Observable Skip(int count) const { return Observable(m_stream.Skip(count)); }

    template <class F>
    Observable First(F predicate) const {
        return Filter(std::move(predicate)).First();
    }

    template <class F>
    Observable TakeWhile(F predicate) const {
        return Observable(m_stream.TakeWhile(Erase<bool>(std::move(predicate))));
    }

    // Completes after passing on the first value that satisfies `isLast`.
    template <class F>
    Observable TakeThrough(F isLast) const {
        return Observable(m_stream.TakeThrough(Erase<bool>(std::move(isLast))));
    }

    template <class U>
    Observable TakeUntil(const Observable<U>& signal) const {
        return Observable(m_stream.TakeUntil(signal.Core()));
    }

    template <class F>
    Observable SkipWhile(F predicate) const {
        return Observable(m_stream.SkipWhile(Erase<bool>(std::move(predicate))));
    }

    template <class U>
    Observable SkipUntil(const Observable<U>& signal) const {
        return Observable(m_stream.SkipUntil(signal.Core()));
    }

    Observable DefaultIfEmpty(const T& value = {}) const {
        return Observable(m_stream.DefaultIfEmpty(detail::BoxValue<T>(&value)));
    }

    // Joining streams

    Observable StartWith(const T& value = {}) const {
        return Observable(detail::Stream::Concat({detail::Stream::Just(detail::BoxValue<T>(&value)), m_stream}));
    }

    Observable Merge(const Observable& other) const {
        return Observable(detail::Stream::Merge({m_stream, other.m_stream}));
    }

    Observable Concat(const Observable& next) const {
        return Observable(detail::Stream::Concat({m_stream, next.m_stream}));
    }

    // Follows the stream chosen for the latest value, and leaves the one before.
    template <class F>
        requires(!requires { typename F::ValueType; })
    auto SelectObservable(F func) const {
        return Observable<InnerValue<F>>(m_stream.Switch(EraseSelector(std::move(func))));
    }

    template <class U>
    Observable<U> SelectObservable(const Observable<U>& next) const {
        return SelectObservable([next] { return next; });
    }

    // Follows the streams chosen for all values at once.
    template <class F>
    auto FlatMap(F selector) const {
        return Observable<InnerValue<F>>(m_stream.FlatMap(EraseSelector(std::move(selector))));
    }

    // At the completion, goes on with the stream chosen for the last value.
    template <class F>
    auto Then(F selector) const {
        return Last().SelectObservable(std::move(selector));
    }

    // One result per value of this stream, from when every other stream has a value.
    template <class A>
    auto WithLatestFrom(const Observable<A>& other) const {
        return WithLatestFrom(other, [](const T& value, const A& latest) { return std::pair<T, A>(value, latest); });
    }

    template <class A, class F>
    auto WithLatestFrom(const Observable<A>& other, F selector) const {
        return WithLatest(std::move(selector), other);
    }

    template <class A, class B, class F>
    auto WithLatestFrom(const Observable<A>& other1, const Observable<B>& other2, F selector) const {
        return WithLatest(std::move(selector), other1, other2);
    }

    template <class A, class B, class C, class F>
    auto WithLatestFrom(const Observable<A>& other1, const Observable<B>& other2, const Observable<C>& other3,
                        F selector) const {
        return WithLatest(std::move(selector), other1, other2, other3);
    }

    // One result per value of either stream, from when both have one.
    template <class A, class F>
    auto CombineLatest(const Observable<A>& other, F selector) const {
        return Observable<detail::CombinedResult<F, T, A>>(detail::Stream::CombineLatest(
            {AsInput(), other.AsInput()}, detail::MakeCombiner<T, A>(std::move(selector))));
    }

    template <class A>
    auto CombineLatest(const Observable<A>& other) const {
        return CombineLatest(other, [](const T& first, const A& second) { return std::pair<T, A>(first, second); });
    }

    // Pairs the values by position.
    template <class A, class F>
    auto Zip(const Observable<A>& other, F selector) const {
        return Observable<detail::CombinedResult<F, T, A>>(
            detail::Stream::Zip({AsInput(), other.AsInput()}, detail::MakeCombiner<T, A>(std::move(selector))));
    }

    template <class A>
    auto Zip(const Observable<A>& other) const {
        return Zip(other, [](const T& first, const A& second) { return std::pair<T, A>(first, second); });
    }

    // Side effects and errors

    template <class F>
    Observable Do(F action) const {
        return Observable(m_stream.Observe(Erase<void>(std::move(action)), {}, {}));
    }

    Observable DoOnError(detail::FailureHandler action) const {
        return Observable(m_stream.Observe({}, std::move(action), {}));
    }

    Observable DoOnCompleted(std::function<void()> action) const {
        return Observable(m_stream.Observe({}, {}, std::move(action)));
    }

    // Runs when the subscription ends in any way, its owner's end included.
    Observable Finally(std::function<void()> action) const { return Observable(m_stream.Finally(std::move(action))); }

    // After an error, goes on with the stream that the handler returns; it may take the `StreamError`.
    template <class F>
    Observable Catch(F handler) const {
        return Observable(m_stream.Catch(
            [handler](const StreamError& error) mutable { return Observable(detail::Call(handler, error)).m_stream; }));
    }

    // The same for exceptions of one type: `Catch<TimeoutException>(...)`.
    template <std::derived_from<std::exception> E, class F>
    Observable Catch(F handler) const {
        return Observable(m_stream.Catch([handler](const StreamError& error) mutable {
            const E* exception = error.As<E>();
            return exception ? Observable(detail::Call(handler, *exception)).m_stream : detail::Stream::Fail(error);
        }));
    }

    // Subscribes again after an error, `attempts` times in all.
    Observable Retry(int attempts, const Wait& delay = NextFrame()) const {
        return Observable(m_stream.Retry(attempts, delay));
    }

    // Time

    // Shifts the values and the completion; an error passes at once.
    Observable Delay(const Wait& wait) const { return Observable(m_stream.Delay(wait, detail::BoxValue<T>)); }

    // Passes a value on once no other has followed it for `wait`.
    Observable Debounce(const Wait& wait) const { return Observable(m_stream.Debounce(wait, detail::BoxValue<T>)); }

    // Passes a value on, then drops those that follow within `wait`.
    Observable ThrottleFirst(const Wait& wait) const { return Observable(m_stream.ThrottleFirst(wait)); }

    // Fails with `TimeoutException` when the first value, or the next one, takes longer than `wait`.
    Observable Timeout(const Wait& wait) const { return Observable(m_stream.Timeout(wait)); }

    // Subscribes now, once. The result shares that run, and replays its last `count` values and its end.
    Observable Replay(const Owner& owner, int count = 1) const {
        const detail::Broadcaster shared(count, detail::BoxValue<T>);
        m_stream.Subscribe(
            owner, [shared](const void* value) { shared.Emit(value); },
            [shared](const StreamError& error) { shared.Fail(error); }, [shared] { shared.Complete(); });
        return Observable(shared.AsStream());
    }

    const detail::Stream& Core() const { return m_stream; }
    detail::Stream::Input AsInput() const { return {m_stream, detail::BoxValue<T>}; }

private:
    template <class F>
    using InnerValue = typename detail::CallResult<F, T>::ValueType;

    template <class Result, class F>
    static std::function<Result(const void*)> Erase(F function) {
        return [function = std::move(function)](const void* value) mutable {
            return static_cast<Result>(detail::Call(function, detail::ValueAt<T>(value)));
        };
    }

    template <class F>
    static detail::Stream::Selector EraseSelector(F selector) {
        return [selector = std::move(selector)](const void* value) mutable -> detail::Stream {
            return detail::Call(selector, detail::ValueAt<T>(value)).Core();
        };
    }

    template <class F, class... Others>
    auto WithLatest(F selector, const Observable<Others>&... others) const {
        return Observable<detail::CombinedResult<F, T, Others...>>(
            m_stream.WithLatestFrom({others.AsInput()...}, detail::MakeCombiner<T, Others...>(std::move(selector))));
    }

    detail::Stream m_stream;
};
