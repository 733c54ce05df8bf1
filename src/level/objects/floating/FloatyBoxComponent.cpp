#include "level/objects/floating/FloatyBoxComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(FloatyBoxComponent) {}
