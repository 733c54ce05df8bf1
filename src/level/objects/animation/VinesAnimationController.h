#pragma once

#include "engine/scene/Behaviour.h"

class Animator;
class RigRenderer;

// Gives a vine one of two looks, and a random pose and pace.
class VinesAnimationController : public Behaviour {
    DESCRIBED(VinesAnimationController, Behaviour)

public:
    void ReplayAnimation();

private:
    void OnStart() override;

    Ref<RigRenderer> m_skeletonAnimator;
    Ref<Animator> m_animator;
};
