#pragma once

#include "engine/reflect/Described.h"

// What one level of the win streak grants.
struct WinStreakLevel {
    DESCRIBED(WinStreakLevel)

    int AngeredShots = 0;
};

// The win streak's part of the meta game parameters.
struct WinStreakConfig {
    DESCRIBED(WinStreakConfig)

    int WinStreakUnlockLevel = 0;
    bool WinStreakEnabled = false;
    // Shows three stages in place of the orb meter.
    bool WinStreakBrisa = false;
    std::vector<WinStreakLevel> Levels;
};
