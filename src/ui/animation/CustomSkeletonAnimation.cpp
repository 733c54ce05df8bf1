/*
 * Gives the rig's player the share of real time that a time scale below 1 withholds: at 0.25,
 * another 0.75 of the unscaled delta.
 */
#include "ui/animation/CustomSkeletonAnimation.h"

#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(CustomSkeletonAnimation) {}

void CustomSkeletonAnimation::OnFrame() {
    if (Time::Scale() < 1) {
        GetComponent<RigRenderer>()->Player().Update(Time::UnscaledDelta() * (1 - Time::Scale()));
    }
}
