#include "level/objects/joints/JointComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(JointComponent) {}
