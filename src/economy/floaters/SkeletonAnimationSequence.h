#pragma once

#include "engine/scene/Behaviour.h"

class RigRenderer;

// Plays a rig's animations one after the other when its object starts, and loops the last.
class SkeletonAnimationSequence : public Behaviour {
    DESCRIBED(SkeletonAnimationSequence, Behaviour)

    void OnStart() override;

    std::vector<std::string> m_animationSequence;
    Ref<RigRenderer> m_skeletonAnimation;
};
