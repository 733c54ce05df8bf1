#include "level/objects/animation/SkeletonAnimatorController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SkeletonAnimatorController) {}
