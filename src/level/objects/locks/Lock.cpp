#include "level/objects/locks/Lock.h"

#include "engine/reflect/Describe.h"

DESCRIBE(Lock) {}
