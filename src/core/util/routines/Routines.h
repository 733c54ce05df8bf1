#pragma once

#include "engine/async/Task.h"
#include "engine/base/Delegate.h"

// Runs routines for code that has no scene object of its own. They go on across scene loads.
namespace Routines {

RoutineHandle Run(Routine routine, Delegate<> onDone = {});
void StopAll();

} // namespace Routines
