#include "level/objects/sticky/StickyComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(StickyComponent) {}
