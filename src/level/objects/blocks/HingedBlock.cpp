#include "level/objects/blocks/HingedBlock.h"

#include "engine/reflect/Describe.h"

DESCRIBE(HingedBlock) {}
