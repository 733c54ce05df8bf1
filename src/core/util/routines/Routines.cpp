#include "core/util/routines/Routines.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"

namespace {

PerRun<Lifetime> s_runner;

Routine RunSequence(Routine routine, Delegate<> onDone) {
    co_await std::move(routine);
    onDone();
}

} // namespace

RoutineHandle Routines::Run(Routine routine, Delegate<> onDone) {
    if (!Engine::IsRunning()) return {};
    return RunSequence(std::move(routine), std::move(onDone)).Start(*s_runner);
}

void Routines::StopAll() {
    s_runner->Reset();
}
