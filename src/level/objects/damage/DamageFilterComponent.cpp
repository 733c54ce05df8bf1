#include "level/objects/damage/DamageFilterComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(DamageFilterComponent) {}
