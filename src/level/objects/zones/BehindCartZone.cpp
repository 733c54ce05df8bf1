#include "level/objects/zones/BehindCartZone.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BehindCartZone) {}
