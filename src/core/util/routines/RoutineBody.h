#pragma once

#include "core/util/routines/Yield.h"

#include <coroutine>
#include <source_location>
#include <string>

// The code of a clock routine: a coroutine that yields the steps to wait on, or `nullptr` to wait one update. It runs
// after its call has returned, so it takes its parameters by value.
//
//     RoutineBody Console::Blink() { co_yield Co::Wait(0.5f); ... }
class [[nodiscard]] RoutineBody {
public:
    struct promise_type {
        RoutineBody get_return_object(std::source_location origin = std::source_location::current()) {
            return RoutineBody(*this, origin.function_name());
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(YieldPtr step) {
            current = std::move(step);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        YieldPtr current;
        std::exception_ptr failure;
    };

    // Runs to the next yield. False at the end; throws what the code throws.
    bool MoveNext();
    YieldPtr Current() const { return m_promise->current; }
    // The function that it is the body of, as the compiler prints it.
    const char* Signature() const { return m_signature; }
    // "Class.Method" for a method, else empty.
    std::string MethodId() const;

private:
    struct Destroyer {
        void operator()(promise_type* promise) const;
    };

    RoutineBody(promise_type& promise, const char* signature) : m_promise(&promise), m_signature(signature) {}

    std::unique_ptr<promise_type, Destroyer> m_promise;
    const char* m_signature;
};
