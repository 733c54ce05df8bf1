#include "engine/scene/Behaviour.h"

#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/Lifecycle.h"

#include <array>

DESCRIBE(Behaviour) {}

Behaviour::Behaviour() {
    m_isBehaviour = true;
}

namespace {

constexpr int BeforeAllOthers = -1000;

// For each hook, its scripts in the order in which they were enabled.
PerRun<std::array<std::vector<Behaviour*>, 4>> s_lists;

// Whatever was created since the last phase starts before the next one that could see it.
const FrameHook s_hooks[] = {
    {FramePhase::Start, BehaviourLoop::RunStarts},
    {FramePhase::FixedStep, BehaviourLoop::RunStarts, BeforeAllOthers},
    {FramePhase::Update, BehaviourLoop::RunStarts, BeforeAllOthers},
    {FramePhase::LateUpdate, BehaviourLoop::RunStarts, BeforeAllOthers},
    {FramePhase::Layout, BehaviourLoop::RunStarts, BeforeAllOthers},
    {FramePhase::FixedStep, BehaviourLoop::RunFixedStep},
    {FramePhase::Update, BehaviourLoop::RunFrame},
    {FramePhase::LateUpdate, BehaviourLoop::RunLateFrame},
};
const RunHook s_begin(RunStage::Begin, BehaviourLoop::BeginRun);

template <class Function>
void ForEachActiveScript(const char* hookName, Function hook) {
    for (const Ref<Behaviour>& behaviour : Scenes::FindComponents<Behaviour>()) {
        if (behaviour && behaviour->IsAwake()) {
            RunHookOf(*behaviour, hookName, [&] { hook(*behaviour); });
        }
    }
}

} // namespace

void BehaviourLoop::BeginRun() {
    Engine::PauseChanged().Add([](bool paused) {
        ForEachActiveScript("OnAppPause", [paused](Behaviour& script) { script.OnAppPause(paused); });
    });
    Engine::FocusChanged().Add([](bool focused) {
        ForEachActiveScript("OnAppFocus", [focused](Behaviour& script) { script.OnAppFocus(focused); });
    });
    Engine::Quitting().Add([] { ForEachActiveScript("OnAppQuit", [](Behaviour& script) { script.OnAppQuit(); }); });
}

void BehaviourLoop::Enlist(Behaviour& behaviour) {
    static_assert(Behaviour::SlotCount == 4);
    for (std::size_t slot = 0; slot < Behaviour::SlotCount; ++slot) {
        if (!behaviour.m_lacks[slot] && !std::exchange(behaviour.m_isListed[slot], true)) {
            (*s_lists)[slot].push_back(&behaviour);
        }
    }
}

void BehaviourLoop::Prune() {
    for (int slot = 0; slot < Behaviour::SlotCount; ++slot) {
        Prune(static_cast<Behaviour::LoopSlot>(slot));
    }
}

void BehaviourLoop::Prune(Behaviour::LoopSlot slot) {
    std::erase_if((*s_lists)[slot], [slot](Behaviour* behaviour) {
        behaviour->m_isListed[slot] = behaviour->m_isRunning && !behaviour->m_lacks[slot];
        return !behaviour->m_isListed[slot];
    });
}

// A script that has started "lacks" its start hook from then on.
void BehaviourLoop::RunStarts() {
    std::vector<Behaviour*>& waiting = (*s_lists)[Behaviour::StartSlot];
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        Behaviour& behaviour = *waiting[index];
        behaviour.m_isListed[Behaviour::StartSlot] = false;
        if (behaviour.m_isRunning && !std::exchange(behaviour.m_lacks[Behaviour::StartSlot], true)) {
            RunHookOf(behaviour, "OnStart", [&] { behaviour.OnStart(); });
        }
    }
    waiting.clear();
}

void BehaviourLoop::Run(Behaviour::LoopSlot slot, void (Behaviour::*hook)(), const char* hookName) {
    const std::vector<Behaviour*>& scripts = (*s_lists)[slot];
    for (std::size_t index = 0, count = scripts.size(); index < count; ++index) {
        // The scripts lie apart in memory; asking for those a few places on lets their loads overlap this one's work.
        // What the loop reads of a script lies in its first 80 bytes; three lines reach the start of a level object's
        // list of the parts that tick, at byte 176, but not the rest of it.
        if (constexpr std::size_t Ahead = 4; index + Ahead < count) {
            const char* next = reinterpret_cast<const char*>(scripts[index + Ahead]);
            __builtin_prefetch(next);
            __builtin_prefetch(next + 64);
            __builtin_prefetch(next + 128);
        }
        Behaviour& behaviour = *scripts[index];
        if (behaviour.m_isRunning && behaviour.m_lacks[Behaviour::StartSlot]) {
            RunHookOf(behaviour, hookName, [&] { (behaviour.*hook)(); });
        }
    }
    Prune(slot);
}

void BehaviourLoop::RunFixedStep() {
    Run(Behaviour::FixedStepSlot, &Behaviour::OnFixedStep, "OnFixedStep");
}

void BehaviourLoop::RunFrame() {
    Run(Behaviour::FrameSlot, &Behaviour::OnFrame, "OnFrame");
}

void BehaviourLoop::RunLateFrame() {
    Run(Behaviour::LateFrameSlot, &Behaviour::OnLateFrame, "OnLateFrame");
}
