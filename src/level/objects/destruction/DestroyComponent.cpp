#include "level/objects/destruction/DestroyComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(DestroyComponent) {}
