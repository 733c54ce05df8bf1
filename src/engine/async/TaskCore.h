#pragma once

#include "engine/async/StreamCore.h"

#include <coroutine>
#include <optional>

// The compiled, untyped inside of `Task<T>`.
namespace detail {

class TaskRun;

// What the engine keeps for one call of a coroutine.
class TaskFrame {
public:
    TaskFrame() = default;

    // A coroutine that is a method of an object is never resumed once that object is gone.
    template <class Self, class... Rest>
    explicit TaskFrame(Self& object, Rest&...) {
        if constexpr (requires { requires sizeof(Self) > 0; }) {
            if constexpr (std::is_base_of_v<Object, Self>) self.emplace(&object);
        }
    }

    ~TaskFrame();

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception();

    std::coroutine_handle<> coroutine;
    TaskRun* run = nullptr;
    std::optional<Owner> self;
    SubscriptionSlot selfWatch;
    std::optional<StreamError> error;
    Box result;
};

struct TaskFrameDeleter {
    void operator()(TaskFrame* frame) const { frame->coroutine.destroy(); }
};

using TaskFramePtr = std::unique_ptr<TaskFrame, TaskFrameDeleter>;

// A started task together with the tasks that it is waiting in. Only its loop resumes them, so a wait that ends at
// once does not deepen the call stack, and a task that stops itself is freed after it has reached its next wait.
class TaskRun final : public Activity {
public:
    TaskRun(TaskFramePtr root, Boxer boxer);

    static std::shared_ptr<TaskRun> Start(TaskFramePtr root, Boxer boxer, const Owner& owner);
    static Stream AsStream(TaskFramePtr root, Boxer boxer);

    // The result, the exception, or `Cancelled`; also for a subscriber that comes afterwards.
    const Broadcaster& Outcome() const { return m_outcome; }

    void Enter(TaskFrame& frame);
    void WaitFor(const Wait& wait);
    void WaitFor(const Stream& stream, ValueHandler onValue, std::optional<StreamError>& error);

private:
    void Begin();
    void Wake();
    void Advance();
    bool DropOrphans();
    void Leave();
    void Release() override;

    TaskFramePtr m_root;
    std::vector<TaskFrame*> m_stack;
    SubscriptionSlot m_wait;
    Broadcaster m_outcome;
    bool m_ready = false;
    bool m_advancing = false;
};

// Turns the `Cancelled` of an outcome into a completion without a value.
Stream IgnoreCancellation(const Stream& outcome);
// The stream, failing with `Cancelled` when the owner ends.
Stream CancelWith(const Stream& stream, const Owner& owner);

struct Awaiter {
    bool await_ready() const noexcept { return false; }
};

struct WaitAwaiter : Awaiter {
    Wait wait;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        caller.promise().run->WaitFor(wait);
    }
    void await_resume() const noexcept {}
};

template <class T>
struct StreamAwaiter : Awaiter {
    explicit StreamAwaiter(Stream source) : stream(std::move(source)) {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        caller.promise().run->WaitFor(
            stream, [this](const void* value) { last = BoxValue<T>(value); }, error);
    }

    T await_resume() const {
        if (error) error->Throw();
        if (last) return ValueAt<T>(last.get());
        if constexpr (std::is_default_constructible_v<T>) {
            return T{};
        } else {
            throw std::runtime_error("The awaited stream completed without a value.");
        }
    }

    Stream stream;
    Box last;
    std::optional<StreamError> error;
};

template <class T>
struct TaskAwaiter : Awaiter {
    TaskFramePtr frame;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        if (frame) {
            caller.promise().run->Enter(*frame);
        } else {
            throw std::logic_error("A task can be awaited or started only once.");
        }
    }

    T await_resume() const {
        if (frame->error) frame->error->Throw();
        if constexpr (!std::is_void_v<T>) return ValueAt<T>(frame->result.get());
    }
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, Unit, T>;

template <class T>
struct TaskReturn : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_value(T value) { result = std::make_shared<const T>(std::move(value)); }
};

template <>
struct TaskReturn<void> : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_void() {}
};

template <class Parameter>
constexpr bool BindsTemporaries =
    std::is_rvalue_reference_v<Parameter> || std::is_same_v<Parameter, std::string_view> ||
    (std::is_reference_v<Parameter> && std::is_const_v<std::remove_reference_t<Parameter>>);

// The first parameter may be the object of a const method or of a lambda, so only the usual slips are caught there.
template <class First = void, class... Rest>
constexpr bool ParametersOutliveCall = !std::is_same_v<First, const std::string&> &&
                                       !std::is_same_v<First, std::string_view> && !(BindsTemporaries<Rest> || ...);

} // namespace detail
