#include "level/objects/pigs/PigAnimationSkeletonController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PigAnimationSkeletonController) {}
