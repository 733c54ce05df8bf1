#pragma once

#include "core/events/assets/GameEventListener.h"
#include "engine/scene/Behaviour.h"

// Answers a game event while it is enabled.
class GameEventBehaviour : public Behaviour {
    DESCRIBED(GameEventBehaviour, Behaviour)

    void OnEnable() override;
    void OnDisable() override;

    GameEventListener gameEventListener;
};
