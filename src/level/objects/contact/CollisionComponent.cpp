#include "level/objects/contact/CollisionComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CollisionComponent) {}
