#include "level/objects/light/LightSourceComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LightSourceComponent) {}
