#pragma once

#include "engine/async/Subscription.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"

class Button;
class CanvasGroup;

// An arrow that fades in and out, and takes taps only while it fully shows. It starts hidden.
class UIArrowButton : public Behaviour {
    DESCRIBED(UIArrowButton, Behaviour)

public:
    void Init(Delegate<void(int direction)> onClick, int moveDirection);
    void Fade(bool visible);

private:
    Ref<Button> m_button;
    Ref<CanvasGroup> m_group;

    bool m_isHidden = true;
    SubscriptionSlot m_fading;
};
