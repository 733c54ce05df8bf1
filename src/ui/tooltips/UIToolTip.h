#pragma once

#include "engine/scene/Behaviour.h"

class Button;

// A hint that is part of a screen, shown by activating it and hidden by its button.
class UIToolTip : public Behaviour {
    DESCRIBED(UIToolTip, Behaviour)

    void OnEnable() override;

    Ref<Button> m_closeButton;
};
