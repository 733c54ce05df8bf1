#include "level/objects/light/LightTargetComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LightTargetComponent) {}
