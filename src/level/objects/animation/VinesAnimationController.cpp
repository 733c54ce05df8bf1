#include "level/objects/animation/VinesAnimationController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(VinesAnimationController) {}
