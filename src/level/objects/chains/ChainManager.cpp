#include "level/objects/chains/ChainManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ChainManager) {}
