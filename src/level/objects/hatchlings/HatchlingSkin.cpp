#include "level/objects/hatchlings/HatchlingSkin.h"

#include "engine/reflect/Describe.h"

DESCRIBE(HatchlingSkin) {}
DESCRIBE(HatchlingCompoundSkin) {}
DESCRIBE(HatchlingSkeletonSkin) {}
