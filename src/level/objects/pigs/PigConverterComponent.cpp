#include "level/objects/pigs/PigConverterComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PigConverterComponent) {}
