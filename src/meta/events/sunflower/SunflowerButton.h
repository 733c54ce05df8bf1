#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

// The daily reward's button on the map. TODO(sunflower): it has nothing to say.
class SunflowerButton : public Behaviour {
    DESCRIBED(SunflowerButton, Behaviour)

public:
    Routine ShowWelcomeTooltip() { co_return; }
    Routine ShowResetTooltip() { co_return; }
};
