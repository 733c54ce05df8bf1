#include "level/objects/chains/AnchorComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AnchorComponent) {}
