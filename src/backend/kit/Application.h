#pragma once

#include <functional>

#include "engine/base/Owner.h"
#include "engine/base/Signal.h"

// The backend client kit: the game's only road to the cloud backend.
namespace Skerry {

// The kit's event queue and its settings. Every callback of the kit runs inside Update(), which the game calls once a
// frame.
class Application {
public:
    static void Initialize();
    static void Update();
    // The queue stands still while the app is in the background.
    static void Activate();
    static void Suspend();
    static Signal<>& Suspending();

    // Rounded down to whole seconds.
    static void SetRequestTimeout(int milliseconds);
    static int RequestTimeoutSeconds();

    static void EnableInternalLogger(bool logHttpRequests);
    static void DisableInternalLogger();
    static bool IsInternalLoggerEnabled();
    static bool LogsHttpRequests();

    // Runs the event in a later Update(), after that much real time, unless its owner is gone by then.
    static void Post(Owner owner, std::function<void()> event, double delaySeconds = 0);
};

} // namespace Skerry
