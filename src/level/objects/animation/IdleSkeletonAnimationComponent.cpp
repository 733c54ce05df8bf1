/*
 * Runs a cycle of play, pause and play again. PlayIdleAnimation hands PauseAfter to the controller
 * as its completion callback, and PauseAfter schedules the next play. The cancel flag stops a clip
 * that is still playing from scheduling, while clearing the delayed call stops a pause already
 * under way.
 */
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"

#include "engine/async/Task.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/objects/animation/AnimationSkeletonController.h"

DESCRIBE(IdleSkeletonAnimationComponent) {
    FIELDS(m_animationController, m_idleAnimationName, m_animationStartDelay, m_animationInBetweenDelay);
}

void IdleSkeletonAnimationComponent::ActivateIdle() {
    // The activity test comes first, so a tick on an inactive object leaves the flag unset and a
    // later tick can still start the cycle.
    if (!GetSceneObject()->IsActive() || std::exchange(m_animationStarted, true)) {
        return;
    }
    const float headStart = Random::Range(m_animationStartDelay.x, m_animationStartDelay.y);
    PlayIdleAnimation(NextAfter(m_idleAnimationName));
    // Skips into the clip after it has started, since starting it puts it back at its beginning.
    m_animationController->UpdateAnimation(headStart);
}

void IdleSkeletonAnimationComponent::SetNewIdleAnimation(const std::string& animation) {
    m_idleAnimationName = animation;
    // Drops the pending pause, which would otherwise cut into the new clip.
    m_idleDelayedCall.Clear();
    PlayIdleAnimation(animation);
}

void IdleSkeletonAnimationComponent::Cancel() {
    m_canceled = true;
    m_idleDelayedCall.Clear();
}

void IdleSkeletonAnimationComponent::SetNewController(AnimationSkeletonController* controller,
                                                      const std::string& newIdle) {
    // Hiding comes before showing, so passing the current controller again leaves its object
    // active.
    m_animationController->GetSceneObject()->SetActive(false);
    m_animationController = controller;
    controller->GetSceneObject()->SetActive(true);
    if (!newIdle.empty()) {
        m_idleAnimationName = newIdle;
    }
}

void IdleSkeletonAnimationComponent::PlayIdleAnimation(const std::string& idleAnim) {
    m_canceled = false;
    m_animationController->PlayAnimation(idleAnim, false, {this, [this, idleAnim] { PauseAfter(idleAnim); }});
}

void IdleSkeletonAnimationComponent::PauseAfter(const std::string& idleAnim) {
    if (!m_canceled) {
        const float pause = Random::Range(m_animationInBetweenDelay.x, m_animationInBetweenDelay.y);
        // The randomizer gets the clip just played, so each choice can depend on the one before.
        m_idleDelayedCall = After(this, Seconds(pause), [this, idleAnim] { PlayIdleAnimation(NextAfter(idleAnim)); });
    }
}

std::string IdleSkeletonAnimationComponent::NextAfter(const std::string& idleAnim) const {
    return m_animRandomizer ? m_animRandomizer->GetNextIdleAnimation(idleAnim) : idleAnim;
}
