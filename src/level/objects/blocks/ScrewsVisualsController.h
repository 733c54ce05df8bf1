#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class GameDatabase;

// Sweeps a shine across every screw of the level, through the material that they share.
class ScrewsVisualsController : public Behaviour {
    DESCRIBED(ScrewsVisualsController, Behaviour)

private:
    void OnStart() override;
    Routine Shine();

    float m_scrollDuration = 5;
    // From the start of one sweep to that of the next.
    float m_scrollDellay = 1;
    Inject<GameDatabase> m_gameDatabase;
};
