#include "level/objects/chains/Chain.h"

#include "engine/reflect/Describe.h"

DESCRIBE(Chain) {}
