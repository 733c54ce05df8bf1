#include "level/objects/smoke/SmokeCloudComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SmokeCloudComponent) {}
