#include "meta/events/collection/BonfireEventManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BonfireEventManager) {}
