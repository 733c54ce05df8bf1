#pragma once

#include <string>

#include "engine/async/Subscription.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class GenericUISkeletonAnimationController;

// Zarro Plume, who runs the race: idles with now and then a flourish while the race runs, takes the result to heart,
// greets a newcomer and cheers a promotion.
class ZarroPlumeAnimationController : public Behaviour {
    DESCRIBED(ZarroPlumeAnimationController, Behaviour)

public:
    void EventOngoingAnimations();
    void EventEndedAnimations(int placement);
    void GreetingAnimation();
    void CelebrateAnimation();

protected:
    void OnDestroy() override;

private:
    // Once, and then the idle loop.
    void PlayThenIdle(const std::string& animation);
    void PlayIdle();

    Vector2 m_idleInterval{3, 6};
    Ref<GenericUISkeletonAnimationController> m_zarroPlume;
    std::string m_idle;
    std::string m_pumping;
    std::string m_peering;
    std::string m_first;
    std::string m_second;
    std::string m_third;
    std::string m_neutral;
    std::string m_greeting;
    std::string m_celebration;
    SubscriptionSlot m_animation;
};
