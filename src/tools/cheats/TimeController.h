#pragma once

#include "engine/scene/Behaviour.h"

// Lets a tester slow the game down with a held a, speed it up with a held s and go back to normal speed with a held d.
// It sets the engine's time scale itself, past the game's own factors and without bounds.
class TimeController : public Behaviour {
    DESCRIBED(TimeController, Behaviour)

private:
    void OnFrame() override;

    // The change each frame that a key is held.
    float difference = 0.01f;
};
