#include "social/leaderboards/LeaderboardManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LeaderboardManager) {}
