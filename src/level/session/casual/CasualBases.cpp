/*
 * Registers the abstract casual base classes with the reflection system; none lists any fields.
 */
#include "level/session/casual/CasualBases.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CoreLevelGoalsBase) {}
DESCRIBE(CorePowerUpManagerBase) {}
DESCRIBE(CoreBoosterManagerBase) {}
DESCRIBE(CoreLevelCameraBase) {}
DESCRIBE(CoreLevelBase) {}
DESCRIBE(CoreSceneObject) {}
DESCRIBE(CoreTemplateManagerBase) {}
