#include "level/objects/blocks/BigBlockComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BigBlockComponent) {}
DESCRIBE(BigBlockVisual) {}
