#include "level/objects/joints/WarningSignComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(WarningSignComponent) {}
