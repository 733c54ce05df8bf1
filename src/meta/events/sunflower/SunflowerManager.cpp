#include "meta/events/sunflower/SunflowerManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SunflowerManager) {}
