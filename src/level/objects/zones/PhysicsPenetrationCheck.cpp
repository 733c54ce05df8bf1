#include "level/objects/zones/PhysicsPenetrationCheck.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PhysicsPenetrationCheck) {}
