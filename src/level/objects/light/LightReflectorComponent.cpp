#include "level/objects/light/LightReflectorComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LightReflectorComponent) {}
