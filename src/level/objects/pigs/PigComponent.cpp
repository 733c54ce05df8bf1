#include "level/objects/pigs/PigComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PigComponent) {}
