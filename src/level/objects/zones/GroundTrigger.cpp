#include "level/objects/zones/GroundTrigger.h"

#include "engine/reflect/Describe.h"

DESCRIBE(GroundTrigger) {}
