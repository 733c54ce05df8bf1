#include "tutorial/MapTutorialViews.h"

#include "engine/reflect/Describe.h"

DESCRIBE(UICobbTutorialSpeechBubble) {}
DESCRIBE(UIShopEventTooltipTutorial) {}
