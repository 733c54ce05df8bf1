#include "meta/events/race/RaceEventManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RaceEventManager) {}
