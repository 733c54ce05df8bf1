/*
 * Registers the win streak settings and their per-level record for reflection.
 */
#include "config/parameters/WinStreakConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(WinStreakLevel) {
    FIELDS(AngeredShots);
}

DESCRIBE(WinStreakConfig) {
    FIELDS(WinStreakUnlockLevel, WinStreakEnabled, WinStreakBrisa, Levels);
}
