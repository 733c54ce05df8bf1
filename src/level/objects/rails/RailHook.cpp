#include "level/objects/rails/RailHook.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RailHook) {}
