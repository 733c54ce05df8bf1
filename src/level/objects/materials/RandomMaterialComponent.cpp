#include "level/objects/materials/RandomMaterialComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RandomMaterialComponent) {}
