#include "level/objects/smoke/SmokeCloudView.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SmokeCloudView) {}
