#pragma once

#include "engine/scene/Behaviour.h"

class PlayButton;

// Changes its height to make room for the play button's bubble. The heights are what it adds to the span of its
// anchors: its own height where they meet, and less than the screen's where it stretches from top to bottom.
class LobbyScreenRightPanel : public Behaviour {
    DESCRIBED(LobbyScreenRightPanel, Behaviour)

    void OnAwake() override;
    void OnPlayButtonNewState(bool showsBubble);

    Ref<PlayButton> m_playButton;
    float m_normalHeight = 0;
    float m_adjustedHeight = 0;
};
