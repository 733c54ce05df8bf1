/*
 * Holds the kit's settings and its queue of delayed callbacks in one state per run. Post stamps an
 * event with the time when it falls due, and Update runs those that are due, provided that
 * Initialize has been called and the app is not suspended.
 */
#include "backend/kit/Application.h"

#include <algorithm>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/Time.h"

namespace Skerry {
namespace {

struct QueuedEvent {
    double due;
    Owner owner;
    std::function<void()> run;
};

struct KitState {
    bool initialized = false;
    bool suspended = false;
    bool logs = false;
    bool logsHttpRequests = false;
    int timeoutSeconds = 30;
    std::vector<QueuedEvent> queue;
    Signal<> suspending;
};

PerRun<KitState> s_kit;

} // namespace

void Application::Initialize() {
    s_kit->initialized = true;
}

void Application::Update() {
    if (!s_kit->initialized || s_kit->suspended) return;

    // Events that are posted meanwhile join the back, and wait for the next update.
    auto& queue = s_kit->queue;
    // The index moves only past events that stay, since erasing one brings the next to the same
    // place. With A, B and C queued and only B not yet due, A is erased at 0, B is passed at 0,
    // and C is erased at 1.
    for (std::size_t at = 0, waiting = queue.size(); waiting > 0; --waiting) {
        // An event whose owner is gone fails this test whatever its due time, so it is removed now
        // and not when it falls due.
        if (queue[at].owner.IsAlive() && queue[at].due > Time::RealNow()) {
            ++at;
            continue;
        }
        // Taken out before it runs, because the event may call Post, which can reallocate the
        // queue.
        const QueuedEvent event = std::move(queue[at]);
        queue.erase(queue.begin() + at);
        if (event.owner.IsAlive()) event.run();
    }
}

void Application::Activate() {
    s_kit->suspended = false;
}

void Application::Suspend() {
    s_kit->suspending();
    s_kit->suspended = true;
}

Signal<>& Application::Suspending() {
    return s_kit->suspending;
}

void Application::SetRequestTimeout(int milliseconds) {
    // Integer division: 1999 milliseconds become 1 second, and 999 become 0.
    s_kit->timeoutSeconds = milliseconds / 1000;
}

int Application::RequestTimeoutSeconds() {
    return s_kit->timeoutSeconds;
}

void Application::EnableInternalLogger(bool logHttpRequests) {
    s_kit->logs = true;
    s_kit->logsHttpRequests = logHttpRequests;
}

void Application::DisableInternalLogger() {
    s_kit->logs = s_kit->logsHttpRequests = false;
}

bool Application::IsInternalLoggerEnabled() {
    return s_kit->logs;
}

bool Application::LogsHttpRequests() {
    return s_kit->logsHttpRequests;
}

void Application::Post(Owner owner, std::function<void()> event, double delaySeconds) {
    // Due times are in real time, so what falls due during a suspension runs in the first update
    // after Activate.
    s_kit->queue.push_back({Time::RealNow() + delaySeconds, std::move(owner), std::move(event)});
}

} // namespace Skerry
