#pragma once

#include "economy/floaters/RewardObjectFloater.h"
#include "engine/async/Task.h"

class SkeletonGraphicAnimator;

// A rescued egg that flies through a given midpoint, for as long as it takes to hatch.
class EggRescueFloater : public RewardObjectFloater {
    DESCRIBED(EggRescueFloater, RewardObjectFloater)

public:
    // Before Init. The first and the last egg hatch with more show.
    void Setup(bool firstOrLast, Vector3 midPoint);

private:
    void CalculatePath() override;
    void MoveTo(float progress) override;
    Routine SetAnimationRoutine();

    Ref<SkeletonGraphicAnimator> m_animator;
    bool m_firstOrLast = false;
    Vector3 m_midPoint{0};
};
