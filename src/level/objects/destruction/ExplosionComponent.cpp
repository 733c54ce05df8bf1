#include "level/objects/destruction/ExplosionComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ExplosionComponent) {}
