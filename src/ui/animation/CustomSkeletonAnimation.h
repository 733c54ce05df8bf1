#pragma once

#include "engine/scene/Behaviour.h"

// Keeps the rig beside it at real speed while the game is slowed or paused.
class CustomSkeletonAnimation : public Behaviour {
    DESCRIBED(CustomSkeletonAnimation, Behaviour)

    void OnFrame() override;
};
