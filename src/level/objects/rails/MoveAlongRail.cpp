#include "level/objects/rails/MoveAlongRail.h"

#include "engine/reflect/Describe.h"

DESCRIBE(MoveAlongRail) {}
