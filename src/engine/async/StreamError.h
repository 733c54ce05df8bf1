#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>

// The exception that ended a stream or a task.
class StreamError {
public:
    explicit StreamError(std::exception_ptr exception) : m_exception(std::move(exception)) {}
    explicit StreamError(const std::string& message);

    template <std::derived_from<std::exception> E>
    StreamError(const E& exception) : m_exception(std::make_exception_ptr(exception)) {}

    // The exception being handled; only for use inside a catch block.
    static StreamError Current();
    static StreamError Cancellation();

    std::string Message() const;
    bool IsCancellation() const;
    [[noreturn]] void Throw() const;

    // The exception if it is an `E`, else null. It lives as long as this error does.
    template <class E>
    const E* As() const {
        return dynamic_cast<const E*>(Exception());
    }

    template <class E>
    bool Is() const {
        return As<E>() != nullptr;
    }

private:
    const std::exception* Exception() const;

    std::exception_ptr m_exception;
};

// Ends a stream whose `Timeout` ran out.
class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation timed out.") {}
};

// Thrown inside a task when what it waits for was stopped. Left uncaught, it ends the task silently. It is no
// `std::exception`, so a handler for failures does not swallow it.
struct Cancelled {};
