/*
 * Keeps the routines in starting order and gives them their steps through UpdateRoutine, which Run
 * also calls for the first step. A routine is stepped while its clock is not paused, and is taken
 * off the list once it has finished. Bodies and signal listeners may start or stop routines in the
 * middle of a pass, so Remove corrects m_next whenever it erases an entry already passed.
 */
#include "core/util/routines/RoutineRunner.h"

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>

namespace {

bool HasHost(const ClockRoutine& routine, const Ref<SceneObject>& host) {
    return routine.Host().Get() == host.Get();
}

} // namespace

DESCRIBE(RoutineRunner) {}

void RoutineRunner::OnAwake() {
    RegisterUpdate();
}

namespace {
const RunHook s_runOnStart(RunStage::Begin, RoutineRunner::RunOnStart);
}

void RoutineRunner::OnUpdate() {
    for (m_next = 0; m_next < m_routines.size();) {
        // m_next moves on before the update, so that Remove sees the running routine as already
        // passed. With A, B, C and B running, m_next is 2; if B finishes, it drops to 1, which is
        // now C's place.
        UpdateRoutine(m_routines[m_next++]);
    }
}

void RoutineRunner::Run(const ClockRoutinePtr& routine) {
    // Listed and announced before the first step, so that RoutineStarted comes before
    // RoutineFinished even when the body ends at once.
    m_routines.push_back(routine);
    RoutineStarted(routine);
    UpdateRoutine(routine);
}

// Taken by value: the body may grow the list, and Remove erases the list's own pointer while the
// routine is still needed.
void RoutineRunner::UpdateRoutine(ClockRoutinePtr routine) {
    const Ref<Managers::TimeManager> clocks = Managers::TimeManager::Instance();
    if (!clocks) return;
    const Yield::Clock& clock = routine->GetClock() ? *routine->GetClock() : *clocks->DefaultClock();
    // Tests the clock's own flag. Under a paused parent the routine is still updated, with a step
    // of 0.
    if (!routine->IsFinished() && !clock.IsPaused()) {
        // A body may call Run, which nests another step in this one; the outer routine is put back
        // afterwards.
        ClockRoutinePtr outer = std::exchange(m_currentRoutine, routine);
        routine->UpdateRoutine(clock);
        m_currentRoutine = std::move(outer);
    }
    // Remove fails if the body stopped its own routine, which keeps RoutineFinished from following
    // RoutineStopped.
    if (routine->IsFinished() && Remove(routine)) RoutineFinished(routine);
}

bool RoutineRunner::Remove(const ClockRoutinePtr& routine) {
    const auto found = std::ranges::find(m_routines, routine);
    if (found == m_routines.end()) return false;
    if (static_cast<std::size_t>(found - m_routines.begin()) < m_next) --m_next;
    m_routines.erase(found);
    return true;
}

// By value, since callers pass an element of the very list that Remove erases from.
bool RoutineRunner::Stop(ClockRoutinePtr routine) {
    if (!Remove(routine)) return false;
    routine->Stop();
    RoutineStopped(routine);
    return true;
}

bool RoutineRunner::Stop(const Ref<SceneObject>& host, const std::string& id) {
    const auto found = std::ranges::find_if(
        m_routines, [&](const ClockRoutinePtr& routine) { return routine->Id() == id && HasHost(*routine, host); });
    return found != m_routines.end() && Stop(*found);
}

void RoutineRunner::StopAll(const Ref<SceneObject>& host, const std::string& id) {
    // Goes through a reversed copy, because Stop erases from the list. A routine that a listener
    // has removed meanwhile is passed over by Stop.
    for (const ClockRoutinePtr& routine : std::vector(m_routines.rbegin(), m_routines.rend())) {
        if (HasHost(*routine, host) && (id.empty() || routine->Id() == id)) Stop(routine);
    }
}

void RoutineRunner::PrintState() const {
    std::string text = "Coroutine runner state:\n";
    for (int index = 0; const ClockRoutinePtr& routine : m_routines) {
        text += Format("INDEX: {0}\n{1}\n\n\nSTACK\n{2}\n", index++, routine->Id(), GetStack(*routine));
        if (const Ref<Yield::Clock> clock = routine->GetClock()) {
            text += Format("CLOCK {0} - Paused: {1} - Time scale: {2}\n\n", clock->Name(),
                           clock->IsPaused() ? "True" : "False", clock->TimeScale());
        }
    }
    Log::Info(text);
}

void RoutineRunner::PrintStack() const {
    if (m_currentRoutine) Log::Info(GetStack(*m_currentRoutine));
}

std::string RoutineRunner::GetStack(const ClockRoutine& routine) {
    std::string stack = Format("Yield #{0}\n", routine.YieldCount());
    for (const ClockRoutine* entry = &routine; entry; entry = entry->Parent().get()) {
        stack += entry->Id() + "\n";
    }
    return stack;
}
