#include "level/objects/contact/CollisionTouchComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CollisionTouchComponent) {}
