#include "tutorial/TutorialManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TutorialManager) {}
