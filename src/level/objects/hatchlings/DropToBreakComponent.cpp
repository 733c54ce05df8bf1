#include "level/objects/hatchlings/DropToBreakComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(DropToBreakComponent) {}
