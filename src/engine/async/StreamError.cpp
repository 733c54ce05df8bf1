/*
 * Wraps a `std::exception_ptr` and learns what it holds by rethrowing it and catching it by type.
 */
#include "engine/async/StreamError.h"

StreamError::StreamError(const std::string& message) : StreamError(std::runtime_error(message)) {}

StreamError StreamError::Current() {
    return StreamError(std::current_exception());
}

StreamError StreamError::Cancellation() {
    return StreamError(std::make_exception_ptr(Cancelled()));
}

std::string StreamError::Message() const {
    const std::exception* exception = Exception();
    return exception ? exception->what() : "Unknown error";
}

bool StreamError::IsCancellation() const {
    try {
        Throw();
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void StreamError::Throw() const {
    std::rethrow_exception(m_exception);
}

// Anything not derived from `std::exception` gives null, so for a `Cancelled` error `As` finds
// nothing and `Message` returns "Unknown error".
const std::exception* StreamError::Exception() const {
    try {
        Throw();
    } catch (const std::exception& exception) {
        return &exception;
    } catch (...) {
        return nullptr;
    }
}
