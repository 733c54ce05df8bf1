#include "meta/events/sunflower/SunflowerButton.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SunflowerButton) {}
