/*
 * Lists the speed-up settings for the reflection system.
 */
#include "level/flow/TapToSpeedupConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TapToSpeedupConfig) {
    FIELDS(mode, speedUpTimeScale, tapTimeWindowMs, durationSeconds);
}
