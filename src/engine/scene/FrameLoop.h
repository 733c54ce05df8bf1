#pragma once

// The parts of a frame, in the order in which they run.
enum class FramePhase {
    Input, // also where answers from the network and the device arrive
    Start,
    // These four run once per fixed step: not at all in some frames, several times in others.
    FixedStep,
    Physics,
    Contacts,
    FixedRoutines,
    Update,
    Routines, // routines, timers and tweens
    Animation,
    LateUpdate,
    Layout,
    Draw, // only in frames that are drawn
    EndOfFrame,
    Destruction,
};

// Has a function called in one phase of every frame. Declare it as a static in the system's own source file:
//
//     const FrameHook s_step(FramePhase::Physics, [] { s_world->Step(); });
//
// Within a phase the lower order runs first. The scene's own hooks have order 0.
struct FrameHook {
    FrameHook(FramePhase phase, void (*function)(), int order = 0);
};

// The moments of a run, in order.
enum class RunStage {
    Begin,    // the Engine has been made; no scene is loaded yet
    Quit,     // everything still stands; skipped when the run is killed
    Teardown, // scenes and services (order 0), then assets (20) go; PerRun state goes after all of them
};

// Has a function called at one moment of every run. A static, like FrameHook.
struct RunHook {
    RunHook(RunStage stage, void (*function)(), int order = 0);
};

namespace detail {
void RunFramePhase(FramePhase phase);
void RunStageHooks(RunStage stage);
} // namespace detail
