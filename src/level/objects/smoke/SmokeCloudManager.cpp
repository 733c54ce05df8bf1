#include "level/objects/smoke/SmokeCloudManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SmokeCloudManager) {}
