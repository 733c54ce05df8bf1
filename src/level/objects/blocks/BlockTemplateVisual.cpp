#include "level/objects/blocks/BlockTemplateVisual.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BlockTemplateVisual) {}
