#include "level/objects/chains/ChainLinkComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ChainLinkComponent) {}
