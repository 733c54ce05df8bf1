/*
 * Names the leaderboard's time and size limits for the reflection layer.
 */
#include "config/parameters/LeaderboardConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LeaderboardConfig) {
    FIELDS(expirationTime, rankChangeInterval, maxPlayersToCache, maxRankToShow);
}
