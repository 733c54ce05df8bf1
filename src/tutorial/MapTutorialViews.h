#pragma once

#include "engine/scene/Behaviour.h"

// What Cobb says in a tutorial on the map. TODO(tutorials): it shows nothing.
class UICobbTutorialSpeechBubble : public Behaviour {
    DESCRIBED(UICobbTutorialSpeechBubble, Behaviour)
};

// Explains the shop event beside its button. TODO(tutorials): it shows nothing.
class UIShopEventTooltipTutorial : public Behaviour {
    DESCRIBED(UIShopEventTooltipTutorial, Behaviour)
};
