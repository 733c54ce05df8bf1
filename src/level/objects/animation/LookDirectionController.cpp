#include "level/objects/animation/LookDirectionController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LookDirectionController) {}
