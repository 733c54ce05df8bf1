#include "services/safety/AgeCheckPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AgeCheckPopup) {}
