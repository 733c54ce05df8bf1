#include "level/objects/animation/EyeBlinker.h"

#include "engine/reflect/Describe.h"

DESCRIBE(EyeBlinker) {}
