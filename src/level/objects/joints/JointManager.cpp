#include "level/objects/joints/JointManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(JointManager) {}
