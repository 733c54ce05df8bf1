#include "level/objects/destruction/AutoDestroyStaticObjects.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AutoDestroyStaticObjects) {}
