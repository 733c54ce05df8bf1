#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"

class Animator;
class Button;

// The shop's "more" button. It lets its press be seen before the list is rebuilt.
class MoreShopItem : public Behaviour {
    DESCRIBED(MoreShopItem, Behaviour)

public:
    void SetData(Delegate<> onClick);

private:
    Ref<Button> m_purchaseButton;
    Ref<Animator> m_blueButtonAnimator;
};
