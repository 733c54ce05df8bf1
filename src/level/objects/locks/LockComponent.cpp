#include "level/objects/locks/LockComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LockComponent) {}
