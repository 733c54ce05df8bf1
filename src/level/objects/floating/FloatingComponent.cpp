#include "level/objects/floating/FloatingComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(FloatingComponent) {}
