#include "level/objects/pigs/PigPropertyComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PigPropertyComponent) {}
