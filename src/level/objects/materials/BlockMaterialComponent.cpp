#include "level/objects/materials/BlockMaterialComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BlockMaterialComponent) {}
