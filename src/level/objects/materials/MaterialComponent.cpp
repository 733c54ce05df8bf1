#include "level/objects/materials/MaterialComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(MaterialComponent) {}
