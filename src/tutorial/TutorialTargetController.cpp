#include "tutorial/TutorialTargetController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TutorialTargetController) {}
