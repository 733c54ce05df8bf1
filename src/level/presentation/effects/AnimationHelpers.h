#pragma once

#include <string>

#include "engine/reflect/CallList.h"
#include "engine/scene/Behaviour.h"

// Starts a state of the animator beside it at a random moment, so that neighbours do not move in step.
class IdleAnimationRandomStartTime : public Behaviour {
    DESCRIBED(IdleAnimationRandomStartTime, Behaviour)

    void OnEnable() override;

    std::string state;
};

// Makes calls whenever the rig beside it fires one event.
class SkeletonEventExecutor : public Behaviour {
    DESCRIBED(SkeletonEventExecutor, Behaviour)

    void OnEnable() override;

    CallList m_onEvent;
    std::string m_skeletonEvent = "Particle";
};
