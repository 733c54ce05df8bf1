#include "level/objects/pigs/HelmetPigComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(HelmetPigComponent) {}
