#include "level/objects/light/LightSourceOccludedBySmokeCloud.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LightSourceOccludedBySmokeCloud) {}
