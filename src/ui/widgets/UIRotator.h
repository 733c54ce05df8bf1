#pragma once

#include "engine/scene/Behaviour.h"

// Turns its object steadily. Authored as its speed, in degrees a game second.
class UIRotator : public Behaviour {
    DESCRIBED(UIRotator, Behaviour)

    void OnFrame() override;

    float m_rotationSpeed = 0;
};
