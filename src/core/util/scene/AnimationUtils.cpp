/*
 * Compares the animator's current state name and its normalized time, where 0 is the start and 1 a
 * full play. The two routines poll these questions until they hold, then call back.
 */
#include "core/util/scene/AnimationUtils.h"

#include "engine/animation/animator/Animator.h"

namespace AnimationUtils {

bool IsState(const Animator& animator, std::string_view stateName) {
    return animator.StateName() == stateName;
}

bool IsStateReady(const Animator& animator, std::string_view stateName) {
    return IsState(animator, stateName) && animator.NormalizedTime() <= 0;
}

bool IsStateCompleted(const Animator& animator, std::string_view stateName) {
    return IsState(animator, stateName) && animator.NormalizedTime() >= 1;
}

Routine WaitForAnimationToCompleteWhenStateChange(Ref<Animator> animator, std::string stateName,
                                                  std::function<void()> onComplete) {
    // Captures by reference are good across the waits, because the parameters are copies that live
    // in the coroutine's own frame.
    const auto isInState = [&] { return IsState(*animator, stateName); };
    co_await Until(isInState);
    co_await While(isInState);
    if (onComplete) {
        onComplete();
    }
}

Routine WaitForAnimationToCompleteWhenNoStateChange(Ref<Animator> animator, std::string stateName, float delay,
                                                    std::function<void()> onComplete) {
    // The animator must still be in the state at 1 or later when this looks; if it has moved on,
    // the wait continues until a later play completes.
    co_await Until([&] { return IsStateCompleted(*animator, stateName); });
    co_await Seconds(delay);
    if (onComplete) {
        onComplete();
    }
}

} // namespace AnimationUtils
