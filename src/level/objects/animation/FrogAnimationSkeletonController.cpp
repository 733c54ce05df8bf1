#include "level/objects/animation/FrogAnimationSkeletonController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(FrogAnimationSkeletonController) {}
