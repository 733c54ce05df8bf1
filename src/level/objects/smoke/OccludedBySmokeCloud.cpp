#include "level/objects/smoke/OccludedBySmokeCloud.h"

#include "engine/reflect/Describe.h"

DESCRIBE(OccludedBySmokeCloud) {}
