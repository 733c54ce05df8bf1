#pragma once

#include "core/events/records/GlobalState.h"
#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

struct Event_OnSceneLoaded;

// Knows whether the player is in a level, and announces each change with Event_OnGlobalStateChanged. A run starts in
// Core; from the first change of scene on, only the level scene is Core.
class GlobalStateManager : public Object, public IStartable {
    DESCRIBED(GlobalStateManager, Object)

public:
    using State = GlobalState;

    void OnContextStart() override;

    State CurrentState() const { return m_currentState; }
    State PreviousState() const { return m_previousState; }
    void ChangeState(State newState);

private:
    void OnSceneLoaded(const Event_OnSceneLoaded& event);

    State m_currentState = State::None;
    State m_previousState = State::None;
};
