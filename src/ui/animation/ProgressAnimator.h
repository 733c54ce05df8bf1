#pragma once

#include "ui/animation/SkeletonGraphicAnimator.h"

// A sleeper that wakes to walk along a progress track.
class ProgressAnimator : public SkeletonGraphicAnimator {
    DESCRIBED(ProgressAnimator, SkeletonGraphicAnimator)

public:
    void Create();
    void Move();
    void FallAsleep();
    void Treasure();

private:
    void PlayInOrder(const std::vector<Animation>& animations);
};
