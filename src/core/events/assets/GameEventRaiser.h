#pragma once

#include "core/util/runtime/SceneBehaviour.h"

class GameEvent;

// Lets a button or an animation event raise a game event.
class GameEventRaiser : public SceneBehaviour {
    DESCRIBED(GameEventRaiser, SceneBehaviour)

public:
    void RaiseEvent();

private:
    Ref<GameEvent> targetEvent;
};
