#include "level/objects/animation/IdleSkeletonAnimationComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(IdleSkeletonAnimationComponent) {}
