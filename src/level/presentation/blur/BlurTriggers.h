#pragma once

#include "engine/reflect/CallList.h"
#include "engine/scene/Behaviour.h"

class BlurMaker;

// What asks for a blur. Neither does in a run that draws nothing.

// Makes its calls when a popup brings the shade up over a screen that had none.
class PopupShadeTrigger : public Behaviour {
    DESCRIBED(PopupShadeTrigger, Behaviour)

    void OnEnable() override;

    CallList m_onShade;
};

// Whenever it is enabled, the image below it is given a blurred picture of what the main camera sees.
class BlurredBackdrop : public Behaviour {
    DESCRIBED(BlurredBackdrop, Behaviour)

    void OnEnable() override;

    Ref<BlurMaker> m_makerTemplate;
};
