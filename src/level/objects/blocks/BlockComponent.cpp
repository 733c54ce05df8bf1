#include "level/objects/blocks/BlockComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BlockComponent) {}
