/*
 * Registers four marker components for reflection, with empty descriptions because they hold no
 * fields.
 */
#include "level/model/components/MarkerComponents.h"

#include "engine/reflect/Describe.h"

DESCRIBE(NotInitializableComponent) {}
DESCRIBE(NotSerializableComponent) {}
DESCRIBE(NotTargetableComponent) {}
DESCRIBE(RandomizedLevelObjectComponent) {}
