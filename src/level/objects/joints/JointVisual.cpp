#include "level/objects/joints/JointVisual.h"

#include "engine/reflect/Describe.h"

DESCRIBE(JointVisual) {}
