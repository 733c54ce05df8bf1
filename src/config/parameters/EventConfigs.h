#pragma once

#include "engine/reflect/Described.h"

#include <vector>

// The tuning of live events that the meta game parameters carry.

struct TokenAddend {
    DESCRIBED(TokenAddend)

    int addend = 0;
    int minPosition = 0;
};

// How many tokens a level holds.
struct CollectionEventConfig {
    DESCRIBED(CollectionEventConfig)

    int maxTokens = 0;
    int minTokens = 0;
    int minMultiplier = 0;
    int maxMultiplier = 0;
    std::vector<TokenAddend> addends;
};

struct TeamVsTeamEventConfig {
    DESCRIBED(TeamVsTeamEventConfig)

    bool halloweenEventEnabled = false;
    bool christmasEventEnabled = false;
    int silentClaimTimeMinutes = 0;
};
