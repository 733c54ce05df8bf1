/*
 * Steps a routine's body on its clock: each update first advances the pending step, and resumes
 * the body only once that step has finished. A lost host, Stop, the end of the body and an
 * exception all end it through m_isFinished.
 */
#include "core/util/routines/ClockRoutine.h"

#include "engine/async/StreamError.h"
#include "engine/base/Log.h"

ClockRoutine::ClockRoutine(Ref<SceneObject> host, RoutineBody body, Ref<Clock> clock, ClockRoutinePtr parent,
                           std::string id)
    : m_host(std::move(host)),
      m_id(std::move(id)),
      m_enumerator(std::move(body)),
      m_clock(clock),
      m_parent(std::move(parent)) {}

void ClockRoutine::Update(const Clock&) {
    if (!m_host) m_isFinished = true;
}

void ClockRoutine::UpdateRoutine(const Clock& given) {
    const Clock& clock = m_clock ? *m_clock : given;
    Update(clock);
    if (m_isFinished || clock.IsPaused()) return;
    try {
        // There is no step before the first resume or after a yielded nullptr; the body then goes
        // on in this very update.
        if (const YieldPtr step = m_enumerator.Current()) {
            step->Update(clock);
            // The step may have run a callback that destroyed the host or stopped this routine, so
            // both are checked again.
            Update(clock);
            if (m_isFinished || !step->IsFinished()) return;
        }
        ++m_yieldCount;
        if (!m_enumerator.MoveNext()) m_isFinished = true;
    } catch (...) {
        Log::Error("Coroutine exception: {0}\n\n{1}\n{2}\n\nCoroutine trace:\n{3}", StreamError::Current().Message(),
                   m_id, m_enumerator.Signature(), GetRoutineTrace());
        m_isFinished = true;
    }
}

std::string ClockRoutine::GetRoutineTrace() const {
    std::string trace;
    // Goes from this routine up through those that started it.
    for (const ClockRoutine* routine = this; routine; routine = routine->m_parent.get()) {
        trace += "  " + (routine->m_host ? routine->m_host->Name() : "") + ": " + routine->m_id + "\n";
    }
    return trace;
}
