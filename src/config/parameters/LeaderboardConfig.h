#pragma once

#include "engine/reflect/Described.h"

// How long the saga leaderboard is kept, and how much of it. Times are minutes.
struct LeaderboardConfig {
    DESCRIBED(LeaderboardConfig)

    float expirationTime = 0;
    int rankChangeInterval = 0;
    int maxPlayersToCache = 0;
    int maxRankToShow = 0;
};
