/*
 * Keeps a sorted list of hooks for each frame phase and run stage, and runs a list when the engine
 * asks. Static hook objects fill the lists and nothing here removes them, so they serve every run
 * of the process.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/base/Guarded.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct Hook {
    void (*function)();
    int order;
};
using Hooks = std::vector<Hook>;

// Indexed by the FramePhase value, so the order must match the enum; the size also sets the number
// of lists.
constexpr std::array PhaseNames = {
    "the input phase",  "the start phase",   "a fixed step",       "the physics step",     "the contact phase",
    "a fixed routine",  "the update phase",  "the routine phase",  "the animation phase",  "the late update phase",
    "the layout phase", "the drawing phase", "the end of a frame", "the destruction phase"};
constexpr std::array StageNames = {"start-up", "quitting", "teardown"};

Hooks& HooksOf(FramePhase phase) {
    // Made on first use, so static hooks in other source files can register in whatever order
    // those are initialised.
    static std::array<Hooks, PhaseNames.size()> hooks;
    return hooks[static_cast<std::size_t>(phase)];
}

Hooks& HooksOf(RunStage stage) {
    static std::array<Hooks, StageNames.size()> hooks;
    return hooks[static_cast<std::size_t>(stage)];
}

void Insert(Hooks& hooks, Hook hook) {
    // Equal orders keep the order of registration: a new 0 among -100, 0 and 20 goes just before
    // 20.
    const auto runsLater = [&](const Hook& other) { return other.order > hook.order; };
    hooks.insert(std::find_if(hooks.begin(), hooks.end(), runsLater), hook);
}

void Run(const Hooks& hooks, const char* where) {
    for (const Hook& hook : hooks) {
        Guarded(where, hook.function);
    }
}

} // namespace

FrameHook::FrameHook(FramePhase phase, void (*function)(), int order) {
    Insert(HooksOf(phase), {function, order});
}

RunHook::RunHook(RunStage stage, void (*function)(), int order) {
    Insert(HooksOf(stage), {function, order});
}

void detail::RunFramePhase(FramePhase phase) {
    Run(HooksOf(phase), PhaseNames[static_cast<std::size_t>(phase)]);
}

void detail::RunStageHooks(RunStage stage) {
    Run(HooksOf(stage), StageNames[static_cast<std::size_t>(stage)]);
}
