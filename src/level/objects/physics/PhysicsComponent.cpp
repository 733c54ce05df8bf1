#include "level/objects/physics/PhysicsComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PhysicsComponent) {}
