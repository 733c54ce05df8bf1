/*
 * Picks a vine's skin and sorting order at the start, then sends its animator a random pose and
 * speed after a short delay.
 */
#include "level/objects/animation/VinesAnimationController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/async/Task.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"

namespace {

constexpr float PoseDelay = 0.1f;
constexpr int PoseCount = 4;
constexpr float FastestPace = 1.6f;
constexpr int FrontOrder = 2;

} // namespace

DESCRIBE(VinesAnimationController) {
    FIELDS(m_skeletonAnimator, m_animator);
    METHODS(ReplayAnimation);
}

void VinesAnimationController::OnStart() {
    // Five vines in nine hang in front.
    const bool isInFront = Random::Range(1, 10) <= 5;
    m_skeletonAnimator->Player().SetSkin(isInFront ? "Vine_02" : "Vine_01");
    if (isInFront) {
        m_skeletonAnimator->SetSortingOrder(FrontOrder);
    }
    ReplayAnimation();
}

void VinesAnimationController::ReplayAnimation() {
    After(WhileActive(), Seconds(PoseDelay), [this] {
        // The upper end of a whole-number range is left out, so PoseCount + 1 is needed to draw 1
        // to 4. The animator must have a trigger for each name from poseSet1 to poseSet4.
        m_animator->SetTrigger(Format("poseSet{0}", Random::Range(1, PoseCount + 1)));
        m_animator->SetFloat("speed", Random::Range(1.f, FastestPace));
    });
}
