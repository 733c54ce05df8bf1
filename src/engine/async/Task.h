#pragma once

#include "engine/async/Streams.h"
#include "engine/async/Subject.h"
#include "engine/async/TaskCore.h"

// A task that was started. Any number of tasks may await it, also after its end; dropping the handle stops nothing.
template <class T = void>
class TaskHandle {
public:
    using Value = detail::TaskValue<T>;

    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::TaskRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const { return m_run && m_run->IsActive(); }
    // Whether it ran to its end and has a result.
    bool Succeeded() const { return m_run && m_run->Outcome().Latest(); }

    Value Result() const {
        if (!Succeeded()) throw std::logic_error("The task has no result.");
        return detail::ValueAt<Value>(m_run->Outcome().Latest());
    }

    // A task that stops itself runs on to its next wait.
    void Stop() const { Subscription(*this).Dispose(); }

    const TaskHandle& AddTo(SubscriptionBag& bag) const {
        bag.Add(*this);
        return *this;
    }

    operator Subscription() const { return Subscription(m_run); }

    // The result and the completion; only the completion if the task is stopped.
    Observable<Value> AsObservable() const { return Observable<Value>(detail::IgnoreCancellation(Outcome())); }

    auto operator co_await() const { return detail::StreamAwaiter<Value>(Outcome()); }

private:
    detail::Stream Outcome() const { return m_run ? m_run->Outcome().AsStream() : detail::Stream(); }

    std::shared_ptr<detail::TaskRun> m_run;
};

// The result of a coroutine. It does nothing until it is awaited or started, and then runs at once up to its first
// wait. It can `co_await` a `Wait`, another task, a task's handle, a tween, or a stream, of which it gets the last
// value at the completion. An awaited task is part of the one that awaits it, and stops with it.
//
// The body runs after the call has returned, so parameters are taken by value, and a lambda with captures goes
// through `TaskOf`.
template <class T = void>
class [[nodiscard]] Task {
public:
    using Value = detail::TaskValue<T>;

    struct Promise : detail::TaskReturn<T> {
        using detail::TaskReturn<T>::TaskReturn;

        Task get_return_object() {
            this->coroutine = std::coroutine_handle<Promise>::from_promise(*this);
            return Task(this);
        }
    };

    // It stops, silently, when the owner ends. An exception that nobody awaits is logged.
    TaskHandle<T> Start(const Owner& owner) && {
        return TaskHandle<T>(detail::TaskRun::Start(std::move(m_frame), detail::BoxValue<Value>, owner));
    }

    // Runs once: the first subscription starts the task and stops it when disposed; later ones share the outcome.
    Observable<Value> AsObservable() && {
        return Observable<Value>(detail::TaskRun::AsStream(std::move(m_frame), detail::BoxValue<Value>));
    }

    detail::TaskAwaiter<T> operator co_await() && { return {{}, std::move(m_frame)}; }

private:
    explicit Task(detail::TaskFrame* frame) : m_frame(frame) {}

    detail::TaskFramePtr m_frame;
};

template <class T, class... Parameters>
struct std::coroutine_traits<Task<T>, Parameters...> {
    static_assert(detail::ParametersOutliveCall<Parameters...>,
                  "A routine runs after its call has returned: take its parameters by value.");
    using promise_type = typename Task<T>::Promise;
};

using Routine = Task<>;
using RoutineHandle = TaskHandle<>;

inline detail::WaitAwaiter operator co_await(Wait wait) {
    return {{}, std::move(wait)};
}

template <class T>
detail::StreamAwaiter<T> operator co_await(const Observable<T>& stream) {
    return detail::StreamAwaiter<T>(stream.Core());
}

// The task of a coroutine lambda, which keeps the lambda's captures for as long as it runs.
template <class F>
std::invoke_result_t<F&> TaskOf(F body) {
    co_return co_await body();
}

namespace detail {

template <class Awaitable>
auto ToObservable(Awaitable awaitable) {
    if constexpr (std::is_same_v<Awaitable, Wait>) {
        return Streams::Timer(awaitable);
    } else if constexpr (requires { typename Awaitable::ValueType; }) {
        return Observable<typename Awaitable::ValueType>(awaitable);
    } else {
        return std::move(awaitable).AsObservable();
    }
}

} // namespace detail

// Runs waits, tasks and streams side by side, and ticks when all have ended.
template <class... Awaitables>
Observable<> WhenAll(Awaitables... awaitables) {
    return Observable<>(detail::Stream::WhenAll({detail::ToObservable(std::move(awaitables)).Core()...}));
}

inline Observable<> WhenAll(std::vector<Routine> routines) {
    std::vector<Observable<>> streams;
    for (Routine& routine : routines) {
        streams.push_back(std::move(routine).AsObservable());
    }
    return Streams::WhenAll(streams);
}

// The position of the first to end or, for a stream, to give a value; the others are stopped, unless they had been
// started before. Of several that are ready at once, the first listed wins.
template <class... Awaitables>
Observable<int> WhenAny(Awaitables... awaitables) {
    return Observable<int>(detail::Stream::WhenAny({detail::ToObservable(std::move(awaitables)).Core()...}));
}

// Awaiting this throws `Cancelled` as soon as `token` ends.
template <class Awaitable>
auto OrCancel(const Owner& token, Awaitable awaitable) {
    const auto stream = detail::ToObservable(std::move(awaitable));
    return std::remove_const_t<decltype(stream)>(detail::CancelWith(stream.Core(), token));
}

namespace Streams {

// Runs the task that `body` returns anew for each subscriber; `body` may be a coroutine lambda.
template <class F>
auto FromRoutine(F body) {
    return Defer([body] { return TaskOf(body).AsObservable(); });
}

} // namespace Streams
