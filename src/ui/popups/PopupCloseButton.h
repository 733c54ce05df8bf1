#pragma once

#include "engine/scene/Behaviour.h"

// Makes the button beside it close whichever popup it is in, for parts that are nested into several popups.
class PopupCloseButton : public Behaviour {
    DESCRIBED(PopupCloseButton, Behaviour)

    void OnEnable() override;
};
