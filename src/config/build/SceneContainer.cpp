/*
 * Registers both scene names for reflection, so data can replace their defaults.
 */
#include "config/build/SceneContainer.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SceneContainer) {
    FIELDS(metaSceneName, coreSceneName);
}
