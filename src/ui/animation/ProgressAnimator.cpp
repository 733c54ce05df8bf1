/*
 * Plays fixed sequences by loading them on the base class's stack, which plays its last entry
 * first. Each ends in a looping pose that stays at the bottom until another call clears the stack.
 */
#include "ui/animation/ProgressAnimator.h"

#include "engine/reflect/Describe.h"

namespace {

const SkeletonGraphicAnimator::Animation Sleeping{"Sleeping", true};
const SkeletonGraphicAnimator::Animation Standing{"Standing", true};

} // namespace

DESCRIBE(ProgressAnimator) {
    METHODS(Create, Move, FallAsleep, Treasure);
}

void ProgressAnimator::Create() {
    ClearStack();
    SetAnimation(Sleeping, 0, true);
}

void ProgressAnimator::Move() {
    PlayInOrder({{"Wake"}, {"Move"}, Standing});
}

void ProgressAnimator::FallAsleep() {
    PlayInOrder({{"FallSleepShort"}, Sleeping});
}

void ProgressAnimator::Treasure() {
    PlayInOrder({{"Treasure"}, {"Treasure"}, {"FallAsleep"}, Sleeping});
}

void ProgressAnimator::PlayInOrder(const std::vector<Animation>& animations) {
    ClearStack();
    // Pushed backwards so that the first in the list ends on top: for Move, Standing goes in first
    // and Wake last.
    std::for_each(animations.rbegin(), animations.rend(),
                  [this](const Animation& animation) { PushAnimation(animation); });
    PlayNextAnimation();
}
