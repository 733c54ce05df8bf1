#include "level/objects/chains/RopeInteractionComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RopeInteractionComponent) {}
