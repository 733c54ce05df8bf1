#pragma once

#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

// Fetches the saga leaderboard. TODO(leaderboards)
class LeaderboardManager : public Object {
    DESCRIBED(LeaderboardManager, Object)
};
