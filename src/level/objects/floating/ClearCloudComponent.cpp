#include "level/objects/floating/ClearCloudComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ClearCloudComponent) {}
