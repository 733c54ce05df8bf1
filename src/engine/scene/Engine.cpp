/*
 * Holds the state of the one run and drives its frames. The constructor resets what an earlier run
 * left, starts the clock and runs the Begin hooks. RunFrame then runs the phases in order,
 * repeating the fixed-step ones for as long as the clock asks, and the destructor runs the Quit
 * and Teardown hooks before it resets the state again.
 */
#include "engine/scene/Engine.h"

#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <malloc.h>

namespace {

// The threads share the main thread's heap. Each arena of their own kept the room of the largest pictures and files
// that it had ever held, some 6 to 8 MB apiece that no trim gives back; they allocate little enough not to wait.
void ShareOneHeap() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

struct RunState {
    bool running = false;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
    bool killed = false;
    bool virtualClock = true;
    Signal<bool> pauseChanged;
    Signal<bool> focusChanged;
    Signal<> quit;
};

PerRun<RunState> s_run;

// Both ends are included, and the enum's order is the order of running: Input to Start runs two
// phases.
void RunPhases(FramePhase first, FramePhase last) {
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        detail::RunFramePhase(static_cast<FramePhase>(phase));
    }
}

} // namespace

Engine::Engine(const EngineOptions& options) {
    if (IsRunning()) {
        throw std::logic_error("Only one Engine can run at a time");
    }
    ShareOneHeap();
    // Must come before the flags below are set, as it would wipe them.
    detail::ResetPerRunState();
    s_run->running = true;
    s_run->virtualClock = options.virtualClock;
    Time::BeginRun(options.virtualClock, options.startUtcMilliseconds);
    detail::RunStageHooks(RunStage::Begin);
}

Engine::~Engine() {
    // Set first, so that the quit and teardown hooks already see IsQuitting().
    s_run->quitting = true;
    if (!s_run->killed) {
        detail::RunStageHooks(RunStage::Quit);
        Guarded("quitting", s_run->quit);
    }
    // Runs for a killed run too, as the objects must still go. The state is reset last because
    // teardown reads it, IsKilled() for one.
    detail::RunStageHooks(RunStage::Teardown);
    detail::EndRunLifetime();
    detail::ResetPerRunState();
}

void Engine::RunFrame(double seconds, bool draw) {
    Time::BeginFrame(seconds);
    RunPhases(FramePhase::Input, FramePhase::Start);
    while (Time::BeginFixedStep()) {
        RunPhases(FramePhase::FixedStep, FramePhase::FixedRoutines);
    }
    // An undrawn frame stops after Layout, the phase just before Draw.
    RunPhases(FramePhase::Update, draw ? FramePhase::Draw : FramePhase::Layout);
    RunPhases(FramePhase::EndOfFrame, FramePhase::Destruction);
}

void Engine::Draw() {
    RunPhases(FramePhase::Layout, FramePhase::Draw);
}

void Engine::SetPaused(bool paused) {
    // The new value is stored before the listeners run, so they read it from IsPaused(). Passing
    // true twice tells them once.
    if (std::exchange(s_run->paused, paused) != paused) {
        Guarded("a pause listener", [paused] { s_run->pauseChanged(paused); });
    }
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(s_run->focused, focused) != focused) {
        Guarded("a focus listener", [focused] { s_run->focusChanged(focused); });
    }
}

void Engine::Kill() {
    s_run->killed = true;
}

bool Engine::IsRunning() {
    return s_run->running;
}

bool Engine::IsPaused() {
    return s_run->paused;
}

bool Engine::IsFocused() {
    return s_run->focused;
}

bool Engine::IsQuitting() {
    return s_run->quitting;
}

bool Engine::IsKilled() {
    return s_run->killed;
}

bool Engine::HasVirtualClock() {
    return s_run->virtualClock;
}

void Engine::RequestQuit() {
    s_run->quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return s_run->quitRequested;
}

Signal<bool>& Engine::PauseChanged() {
    return s_run->pauseChanged;
}

Signal<bool>& Engine::FocusChanged() {
    return s_run->focusChanged;
}

Signal<>& Engine::Quitting() {
    return s_run->quit;
}
