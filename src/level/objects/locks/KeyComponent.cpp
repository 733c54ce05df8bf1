#include "level/objects/locks/KeyComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(KeyComponent) {}
