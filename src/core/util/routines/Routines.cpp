/*
 * Joins a routine and its callback into one coroutine and starts that on the runner's object, so
 * StopAll ends both together.
 */
#include "core/util/routines/Routines.h"

#include "core/util/routines/RoutineRunner.h"
#include "engine/scene/Engine.h"

namespace {

Routine RunSequence(Routine routine, Delegate<> onDone) {
    // onDone waits for the routine's end, so stopping the wrapper before then means that it is not
    // called.
    co_await std::move(routine);
    onDone();
}

// The game-wide runner; null while there is none.
Ref<RoutineRunner> CreateRunnerObject() {
    return RoutineRunner::Instance();
}

} // namespace

RoutineHandle Routines::Run(Routine routine, Delegate<> onDone) {
    if (!Engine::IsRunning()) return {};
    const Ref<RoutineRunner> runner = CreateRunnerObject();
    if (!runner) return {};
    return runner->StartRoutine(RunSequence(std::move(routine), std::move(onDone)));
}

void Routines::StopAll() {
    if (RoutineRunner::HasInstance()) RoutineRunner::Instance()->StopAllRoutines();
}
