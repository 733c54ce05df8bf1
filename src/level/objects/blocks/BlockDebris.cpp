#include "level/objects/blocks/BlockDebris.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BlockDebrisEmitersSetter) {}
DESCRIBE(BlockDebrisSpritesSetter) {}
