#include "meta/events/slt/SLTEventManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SLTEventManager) {}
