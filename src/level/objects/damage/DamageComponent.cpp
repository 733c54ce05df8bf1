#include "level/objects/damage/DamageComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(DamageComponent) {}
