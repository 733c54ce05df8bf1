#include "meta/events/slt/SLTLifeManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SLTLifeManager) {}
