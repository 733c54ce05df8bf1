#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class CoreLevel;

// Moves its object up or down to the height of the first checkpoint, so that a backdrop meets the ground at any zoom.
class StandsOnGroundLine : public Behaviour {
    DESCRIBED(StandsOnGroundLine, Behaviour)

    void OnAwake() override;

    Inject<CoreLevel> m_coreLevel;
};
