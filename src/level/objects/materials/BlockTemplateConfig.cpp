#include "level/objects/materials/BlockTemplateConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BlockTemplateConfig) {}
