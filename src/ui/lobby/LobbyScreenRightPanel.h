#pragma once

#include "engine/scene/Behaviour.h"

class PlayButton;

// Changes its height to make room for the play button's bubble.
class LobbyScreenRightPanel : public Behaviour {
    DESCRIBED(LobbyScreenRightPanel, Behaviour)

    void OnAwake() override;
    void OnPlayButtonNewState(bool showsBubble);

    Ref<PlayButton> m_playButton;
    float m_normalHeight = 0;
    float m_adjustedHeight = 0;
};
