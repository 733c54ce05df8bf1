/*
 * Maps each loaded scene to Core or Meta and sends an event only when that value changes, so
 * loading one level after another sends nothing.
 */
#include "content/scenes/GlobalStateManager.h"

#include "config/build/SceneContainer.h"
#include "core/events/EventManager.h"
#include "core/events/records/SceneEvents.h"
#include "engine/reflect/Describe.h"

DESCRIBE(GlobalStateManager) {
    STATE(m_currentState, m_previousState);
}

void GlobalStateManager::OnContextStart() {
    ChangeState(State::Core);
    EventManager::Connect(this, &GlobalStateManager::OnSceneLoaded);
}

void GlobalStateManager::ChangeState(State newState) {
    if (newState == m_currentState) return;
    // Both fields are set before the send, so a handler that asks this object sees the new state.
    m_previousState = std::exchange(m_currentState, newState);
    EventManager::Send(Event_OnGlobalStateChanged(m_currentState, m_previousState));
}

void GlobalStateManager::OnSceneLoaded(const Event_OnSceneLoaded& event) {
    ChangeState(event.sceneName == SceneContainer::LevelSceneName ? State::Core : State::Meta);
}
