/*
 * Keeps one flag per phase, so that a script enters each UpdateManager list at most once through
 * these methods and leaves only a list it has joined. The normal and the high-priority call for a
 * phase share that flag.
 */
#include "core/util/runtime/SceneBehaviour.h"

#include "core/util/runtime/UpdateManager.h"
#include "engine/reflect/Describe.h"

#include <utility>

using Phase = UpdateManager::UpdatePhase;

DESCRIBE(SceneBehaviour) {}

void SceneBehaviour::RegisterUpdate() {
    if (!std::exchange(m_updateRegistered, true)) {
        UpdateManager::Register(Phase::Update, this);
    }
}

void SceneBehaviour::RegisterHighPriorityUpdate() {
    // Does nothing if RegisterUpdate came first: to change priority, a script must unregister and
    // then register again.
    if (!std::exchange(m_updateRegistered, true)) {
        UpdateManager::RegisterHighPriority(Phase::Update, this);
    }
}

void SceneBehaviour::UnregisterUpdate() {
    // Without the flag, a script that never registered would still reach the UpdateManager, which
    // can create its instance.
    if (std::exchange(m_updateRegistered, false)) {
        UpdateManager::Unregister(Phase::Update, this);
    }
}

void SceneBehaviour::RegisterLateUpdate() {
    if (!std::exchange(m_lateUpdateRegistered, true)) {
        UpdateManager::Register(Phase::LateUpdate, this);
    }
}

void SceneBehaviour::RegisterHighPriorityLateUpdate() {
    if (!std::exchange(m_lateUpdateRegistered, true)) {
        UpdateManager::RegisterHighPriority(Phase::LateUpdate, this);
    }
}

void SceneBehaviour::UnregisterLateUpdate() {
    if (std::exchange(m_lateUpdateRegistered, false)) {
        UpdateManager::Unregister(Phase::LateUpdate, this);
    }
}

void SceneBehaviour::OnDestroy() {
    UnregisterUpdate();
    UnregisterLateUpdate();
}
