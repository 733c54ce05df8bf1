#include "level/objects/zones/KillZone.h"

#include "engine/reflect/Describe.h"

DESCRIBE(KillZone) {}
