#pragma once

#include "engine/async/StreamError.h"
#include "engine/async/Subscription.h"
#include "engine/async/Wait.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

// The value of a stream that only tells that something happened.
struct Unit {
    bool operator==(const Unit&) const = default;
};

// The compiled, untyped inside of `Observable<T>`. Values travel as pointers that are good for the call only; an
// operator that keeps one copies it with the type's `Boxer`.
namespace detail {

using Box = std::shared_ptr<const void>;
using Boxer = Box (*)(const void*);
using ValueHandler = std::function<void(const void*)>;
using FailureHandler = std::function<void(const StreamError&)>;

template <class T>
const T& ValueAt(const void* value) {
    return *static_cast<const T*>(value);
}

template <class T>
Box BoxValue(const void* value) {
    return std::make_shared<const T>(ValueAt<T>(value));
}

// Lets a callback take the value, nothing at all, or the members of a pair or tuple.
template <class F, class T>
decltype(auto) Call(F& function, const T& value) {
    if constexpr (std::is_invocable_v<F&, const T&>) {
        return function(value);
    } else if constexpr (std::is_invocable_v<F&>) {
        return function();
    } else {
        static_assert(
            requires { std::tuple_size<T>::value; }, "The callback must take the stream's value or nothing.");
        return std::apply(function, value);
    }
}

template <class F, class T>
using CallResult = std::decay_t<decltype(Call(std::declval<F&>(), std::declval<const T&>()))>;

class Sink;
using SinkPtr = std::shared_ptr<Sink>;
// One operator's reaction to a value, told where to pass on what it makes of it.
using StepHandler = std::function<void(const void* value, Sink& out)>;

// The receiving end of one subscription. It passes nothing on after an error, the completion or its disposal.
class Sink final : public Activity {
public:
    Sink(ValueHandler onValue, FailureHandler onError, std::function<void()> onCompleted);
    // The sink through which an operator follows its source on behalf of `out`: what its handlers throw fails `out`,
    // and an error or the completion without a handler of its own goes straight on to `out`. A step, if there is one,
    // takes each value in place of the value handler. The handlers live in the sink itself, as the operators start
    // such a sink for every subscription.
    Sink(SinkPtr out, ValueHandler onValue, StepHandler step, FailureHandler onError,
         std::function<void()> onCompleted);

    void Emit(const void* value);
    void Fail(const StreamError& error);
    void Complete();

    // Runs an operator's own work: what that throws fails this sink, while what a subscriber further down throws
    // travels on to the sender.
    void Guard(const std::function<void()>& work);

private:
    void Finish(const std::function<void()>& tell);
    void Deliver(const std::function<void()>& call);
    void Release() override;

    void TellValue(const void* value);
    void TellError(const StreamError& error);
    void TellCompleted();

    ValueHandler m_onValue;
    StepHandler m_step;
    FailureHandler m_onError;
    std::function<void()> m_onCompleted;
    SinkPtr m_out;
    int m_deliveries = 0;
    unsigned m_subscriberFailures = 0;
    bool m_finished = false;
};

using Values = std::vector<const void*>;

class Stream {
public:
    // One operator's reaction to a value. Each subscription gets a copy, so a mutable lambda is its state.
    using Step = StepHandler;
    using Combiner = std::function<void(const Values& values, Sink& out)>;
    using Predicate = std::function<bool(const void*)>;
    using Selector = std::function<Stream(const void*)>;

    struct Input;

    Stream() = default;
    explicit Stream(std::function<void(const SinkPtr&)> start);

    static Stream Just(Box value);
    static Stream Never();
    static Stream Fail(const StreamError& error);
    static Stream Defer(std::function<Stream()> factory);
    static Stream Timer(const Wait& wait);
    static Stream Interval(const Wait& wait);
    static Stream Merge(std::vector<Stream> sources);
    static Stream Concat(std::vector<Stream> sources);
    static Stream WhenAll(std::vector<Stream> sources);
    static Stream WhenAny(std::vector<Stream> sources);
    static Stream CombineLatest(std::vector<Input> inputs, Combiner combine);
    static Stream Zip(std::vector<Input> inputs, Combiner combine);

    void Start(const SinkPtr& sink) const;
    Subscription Subscribe(const Owner& owner, ValueHandler onValue, FailureHandler onError,
                           std::function<void()> onCompleted) const;

    Stream Transform(Step step) const;
    Stream Filter(Predicate predicate) const;
    Stream AsUnit() const;
    Stream IgnoreValues() const;
    Stream Take(int count) const;
    Stream TakeWhile(Predicate predicate) const;
    Stream TakeThrough(Predicate predicate) const;
    Stream TakeUntil(const Stream& signal) const;
    Stream Skip(int count) const;
    Stream SkipWhile(Predicate predicate) const;
    Stream SkipUntil(const Stream& signal) const;
    Stream Last(Boxer boxer) const;
    Stream DefaultIfEmpty(Box value) const;
    Stream Switch(Selector selector) const;
    Stream FlatMap(Selector selector) const;
    Stream WithLatestFrom(std::vector<Input> others, Combiner combine) const;
    Stream Observe(ValueHandler onValue, FailureHandler onError, std::function<void()> onCompleted) const;
    Stream Finally(std::function<void()> action) const;
    Stream Catch(std::function<Stream(const StreamError&)> handler) const;
    Stream Retry(int attempts, const Wait& delay) const;
    Stream Delay(const Wait& wait, Boxer boxer) const;
    Stream Debounce(const Wait& wait, Boxer boxer) const;
    Stream ThrottleFirst(const Wait& wait) const;
    Stream Timeout(const Wait& wait) const;

    // Subscribes on behalf of `out`. Without a handler of its own, an error or the completion goes straight to it.
    SinkPtr Feed(const SinkPtr& out, ValueHandler onValue, FailureHandler onError = {},
                 std::function<void()> onCompleted = {}) const;
    SinkPtr Forward(const SinkPtr& out, FailureHandler onError, std::function<void()> onCompleted) const;

private:
    static SinkPtr SinkFor(const SinkPtr& out, ValueHandler onValue, FailureHandler onError,
                           std::function<void()> onCompleted);
    Stream Flatten(Selector selector, bool latestOnly) const;

    std::shared_ptr<const std::function<void(const SinkPtr&)>> m_start;
};

struct Stream::Input {
    Stream stream;
    Boxer boxer;
};

// Hands what it is given to every subscriber, in subscription order, and keeps the last `replayCount` values for
// later ones.
class Broadcaster {
public:
    explicit Broadcaster(int replayCount = 0, Boxer boxer = nullptr);

    Stream AsStream() const;
    void Emit(const void* value) const;
    void Fail(const StreamError& error) const;
    void Complete() const;
    bool HasSubscribers() const;
    bool IsStopped() const;
    // The last value kept for replay, or null.
    const void* Latest() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// Adapts a function of several typed values to the untyped combining operators.
template <class... Ts, class F>
Stream::Combiner MakeCombiner(F selector) {
    return [selector](const Values& values, Sink& out) mutable {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            const auto result = selector(ValueAt<Ts>(values[I])...);
            out.Emit(&result);
        }(std::index_sequence_for<Ts...>{});
    };
}

template <class F, class... Ts>
using CombinedResult = std::decay_t<std::invoke_result_t<F&, const Ts&...>>;

} // namespace detail
