/*
 * Keeps one list of scripts per phase and walks it on the engine's matching frame callback. The
 * static calls reach their list through ListOf, which may create the dispatcher. Hooks may add or
 * remove scripts while a list is being walked, so PhaseList keeps a cursor, m_next, that Add and
 * Remove move back, and a hasRun mark that stops a revisited script from being called again.
 */
#include "core/util/runtime/UpdateManager.h"

#include "engine/audio/Mixer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>

DESCRIBE(UpdateManager) {}

void UpdateManager::Register(UpdatePhase phase, SceneBehaviour* behaviour) {
    if (PhaseList* list = ListOf(phase)) {
        list->Add(behaviour, false);
    }
}

namespace {
const RunHook s_runOnStart(RunStage::Begin, UpdateManager::RunOnStart);
}

void UpdateManager::RegisterHighPriority(UpdatePhase phase, SceneBehaviour* behaviour) {
    if (PhaseList* list = ListOf(phase)) {
        list->Add(behaviour, true);
    }
}

void UpdateManager::Unregister(UpdatePhase phase, SceneBehaviour* behaviour) {
    if (PhaseList* list = ListOf(phase)) {
        list->Remove(behaviour);
    }
}

bool UpdateManager::IsRegistered(UpdatePhase phase, SceneBehaviour* behaviour) {
    const PhaseList* list = ListOf(phase);
    return list && list->Contains(behaviour);
}

UpdateManager::PhaseList* UpdateManager::ListOf(UpdatePhase phase) {
    const Ref<UpdateManager> instance = Instance();
    // Null while quitting, so each caller has to check it. Unregister and IsRegistered come
    // through here too, and can thus make the instance.
    return instance ? &instance->m_registeredBehaviours.at(phase) : nullptr;
}

void UpdateManager::OnFrame() {
    if (!Engine::IsPaused()) {
        m_registeredBehaviours.at(UpdatePhase::Update).UpdateBehaviours(&SceneBehaviour::OnUpdate);
    }
}

void UpdateManager::OnLateFrame() {
    if (!Engine::IsPaused()) {
        m_registeredBehaviours.at(UpdatePhase::LateUpdate).UpdateBehaviours(&SceneBehaviour::OnLateUpdate);
    }
}

void UpdateManager::OnAppPause(bool paused) {
    if (paused) {
        Mixer::Suspend();
    } else {
        Mixer::Wake();
    }
}

void UpdateManager::PhaseList::Add(SceneBehaviour* behaviour, bool first) {
    // A script that had its turn and left during this pass comes back already marked.
    const bool hasRun = std::ranges::find(m_leftAfterTurn, Ref(behaviour)) != m_leftAfterTurn.end();
    m_entries.insert(first ? m_entries.begin() : m_entries.end(), {behaviour, hasRun});
    if (first) {
        // Everything has shifted by one, so the walk restarts and skips what has run. If B of [A,
        // B, C] adds D, the list is [D, A, B, C]: D is called, A and B are passed over, then C is
        // called.
        m_next = 0;
    }
}

void UpdateManager::PhaseList::Remove(SceneBehaviour* behaviour) {
    const auto entry = std::ranges::find(m_entries, Ref(behaviour), &Entry::behaviour);
    if (entry == m_entries.end()) {
        return;
    }
    if (entry->hasRun) {
        m_leftAfterTurn.push_back(entry->behaviour);
    }
    // Moves the cursor back if the gap is before it. If B of [A, B, C] removes A, m_next goes from
    // 2 to 0; left at 2, it would end the pass without C. Done before erase, which invalidates the
    // iterator.
    m_next = std::min<size_t>(m_next, entry - m_entries.begin());
    m_entries.erase(entry);
}

bool UpdateManager::PhaseList::Contains(SceneBehaviour* behaviour) const {
    return std::ranges::find(m_entries, Ref(behaviour), &Entry::behaviour) != m_entries.end();
}

void UpdateManager::PhaseList::UpdateBehaviours(void (SceneBehaviour::*hook)()) {
    m_leftAfterTurn.clear();
    for (Entry& entry : m_entries) {
        entry.hasRun = false;
    }
    // The size is read again each time, so scripts added at the end during the pass are called in
    // it.
    for (m_next = 0; m_next < m_entries.size();) {
        Entry& entry = m_entries[m_next++];
        // Marked before the call, so that a hook that unregisters its own script is known to have
        // run. The entry must not be touched after the call, as the hook may have moved or erased
        // it.
        if (!std::exchange(entry.hasRun, true) && entry.behaviour) {
            (entry.behaviour.Get()->*hook)();
        }
    }
    // Entries of destroyed scripts go only now, when no walk depends on the positions.
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.behaviour; });
}
