#include "level/objects/destruction/AutoDestroyComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AutoDestroyComponent) {}
