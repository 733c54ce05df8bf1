#pragma once

#include "engine/scene/Behaviour.h"

struct Event_GameStateChanged;

// A hint's card in the soil. It goes once the level is won or lost, so that it stays out of the results, and stands
// aside while the player is out of birds.
class HintSign : public Behaviour {
    DESCRIBED(HintSign, Behaviour)

private:
    void OnAwake() override;
    void OnGameStateChanged(const Event_GameStateChanged& change);
    void Leave();

    Ref<SceneObject> m_sheet;
    bool m_left = false;
};
