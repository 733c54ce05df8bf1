#include "level/objects/pigs/ParachuteComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ParachuteComponent) {}
