#include "level/objects/light/ReflectorViewComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ReflectorViewComponent) {}
