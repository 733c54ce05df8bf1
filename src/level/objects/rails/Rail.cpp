#include "level/objects/rails/Rail.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RailStart) {}
DESCRIBE(RailEnd) {}
DESCRIBE(Rail) {}
