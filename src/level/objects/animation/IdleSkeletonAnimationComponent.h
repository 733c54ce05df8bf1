#pragma once

#include "engine/async/Subscription.h"
#include "engine/base/Vector.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

#include <string>

class AnimationSkeletonController;

class IIdleAnimationRandomizer {
public:
    virtual ~IIdleAnimationRandomizer() = default;
    virtual std::string GetNextIdleAnimation(const std::string& currentIdleAnim) = 0;
};

// Plays a character's idle animation over and over, with a random pause in between. It starts by itself, somewhere
// into the animation, so that neighbours do not move in step.
class IdleSkeletonAnimationComponent : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(IdleSkeletonAnimationComponent, LevelObjectComponent)

public:
    const std::string& IdleAnimationName() const { return m_idleAnimationName; }
    bool Canceled() const { return m_canceled; }
    void ActivateIdle();
    // Plays it at once, and resumes the cycle.
    void SetNewIdleAnimation(const std::string& animation);
    // What is playing goes on to its end.
    void Cancel();
    // Hides the former controller's object and shows this one's, but plays nothing. An empty name keeps the idle.
    void SetNewController(AnimationSkeletonController* controller, const std::string& newIdle = {});
    void SetAnimationRandomizer(Ref<IIdleAnimationRandomizer> randomizer) { m_animRandomizer = std::move(randomizer); }

    void Tick() override { ActivateIdle(); }
    void Dispose() override { Cancel(); }
    void OnKilled() override { Cancel(); }

private:
    void PlayIdleAnimation(const std::string& idleAnim);
    void PauseAfter(const std::string& idleAnim);
    std::string NextAfter(const std::string& idleAnim) const;

    Ref<AnimationSkeletonController> m_animationController;
    std::string m_idleAnimationName;
    // Ranges of seconds.
    Vector2 m_animationStartDelay{0};
    Vector2 m_animationInBetweenDelay{0};
    SubscriptionSlot m_idleDelayedCall;
    bool m_animationStarted = false;
    bool m_canceled = false;
    Ref<IIdleAnimationRandomizer> m_animRandomizer;
};
