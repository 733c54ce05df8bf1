#include "level/objects/animation/RandomIdleComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RandomIdleComponent) {}
