#include "level/objects/materials/JellyComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(JellyComponent) {}
