#include "level/objects/rails/Escorts.h"

#include "engine/reflect/Describe.h"

DESCRIBE(EscortToTarget) {}
DESCRIBE(EscortToArea) {}
DESCRIBE(Door) {}
