#pragma once

#include <vector>
#include "engine/reflect/Described.h"

// The tuning of the event that replays a set of saga levels on lives of its own.
struct SLTEventConfig {
    DESCRIBED(SLTEventConfig)

    int maxLives = 0;
    int lifeRefillSeconds = 0;
    // How many completed sets earn the big chest.
    int eventsCompletedForReward = 0;
    bool winstreakEnabledInSLT = false;
    // A set is drawn from the levels up to the player's, less one of these.
    std::vector<int> levelPoolOffset;
    // Each possible set, as the difficulties of its levels.
    std::vector<std::vector<int>> levelConfigs;
};
