/*
 * Resumes the coroutine behind a routine, and destroys its frame together with the RoutineBody.
 */
#include "core/util/routines/RoutineBody.h"

using Coroutine = std::coroutine_handle<RoutineBody::promise_type>;

void RoutineBody::Destroyer::operator()(promise_type* promise) const {
    Coroutine::from_promise(*promise).destroy();
}

bool RoutineBody::MoveNext() {
    const Coroutine coroutine = Coroutine::from_promise(*m_promise);
    // Resuming a finished coroutine is undefined behaviour, so a further call skips it.
    if (!coroutine.done()) coroutine.resume();
    if (m_promise->failure) std::rethrow_exception(m_promise->failure);
    return !coroutine.done();
}

std::string RoutineBody::MethodId() const {
    std::string name = m_signature;
    // "RoutineBody Console::Blink()" is cut to "Console::Blink" and becomes "Console.Blink".
    name = name.substr(0, name.find('('));
    name = name.substr(name.rfind(' ') + 1);
    const std::size_t separator = name.rfind("::");
    return separator == std::string::npos ? "" : name.replace(separator, 2, ".");
}
