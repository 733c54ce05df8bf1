#include "level/objects/animation/AnimationSkeletonController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AnimationSkeletonController) {}
