#pragma once

#include "engine/scene/Behaviour.h"
#include "level/flow/GameState.h"

// Owns the state machine that takes a level from its opening pan to its result.
class GameManager : public Behaviour {
public:
    ::GameState GameState() const { return ::GameState::None; } // TODO(level-flow)
    bool FirstBirdHit() const { return false; }
};
