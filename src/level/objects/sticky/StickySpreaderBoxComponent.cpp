#include "level/objects/sticky/StickySpreaderBoxComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(StickySpreaderBoxComponent) {}
