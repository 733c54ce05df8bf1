#include "level/objects/animation/FrogTargetSpriteConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(FrogTargetSpriteConfig) {}
