#pragma once

#include "engine/async/Task.h"
#include "engine/base/Delegate.h"

// Runs routines for code that has no scene object of its own, on the game-wide routine runner's object, so that they go
// on across scene loads.
namespace Routines {

// Nothing runs, and the handle is empty, while the game is not running.
RoutineHandle Run(Routine routine, Delegate<> onDone = {});
// Ends every routine started here; the next Run starts again.
void StopAll();

} // namespace Routines
