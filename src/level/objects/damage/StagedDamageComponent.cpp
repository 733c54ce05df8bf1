#include "level/objects/damage/StagedDamageComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(StagedDamageComponent) {}
