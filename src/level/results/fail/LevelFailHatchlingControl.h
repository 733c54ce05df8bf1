#pragma once

#include "engine/async/Subscription.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"

class RigRenderer;

// The hatchling of the fail popup, and the heart that it has lost.
class LevelFailHatchlingControl : public Behaviour {
    DESCRIBED(LevelFailHatchlingControl, Behaviour)

public:
    void SetHatchling(bool isSLTLevel, bool isInfiniteLives);
    // Ends the idling.
    void SetReaction(Delegate<> onComplete = {});

private:
    void SwitchAnimation();

    Ref<SceneObject> m_hatchlingHeartRed;
    Ref<SceneObject> m_hatchilingHeartBlue;
    Ref<SceneObject> m_infiniteLives;
    Ref<SceneObject> m_minus1Life;
    Ref<RigRenderer> m_skeleton;
    // The least and the most seconds between its two idle animations.
    Vector2 m_random{2, 4};

    bool m_isThinking = false;
    SubscriptionSlot m_nextSwitch;
};
