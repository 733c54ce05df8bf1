#include "level/objects/physics/RandomImmobilityComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RandomImmobilityComponent) {}
