#include "level/objects/materials/MaterialBoxComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(MaterialBoxComponent) {}
