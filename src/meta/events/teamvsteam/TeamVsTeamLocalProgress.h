#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "backend/responses/Team.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Described.h"

// What only the device keeps of the player's part in one team-vs-team event: the side of each round, the round being
// played, which rounds have been concluded and shown, the tokens and doublers, and the scores last seen. Stored as JSON
// with its fields' names as keys.
struct TeamVsTeamLocalProgress {
    DESCRIBED(TeamVsTeamLocalProgress)

    // A table stored before it had rounds covers this many.
    static constexpr int DefaultRoundCount = 16;

    TeamVsTeamLocalProgress() = default;
    explicit TeamVsTeamLocalProgress(int maxRound) : teams(static_cast<std::size_t>(std::max(maxRound, 0)), 0) {}

    void Validate();
    // A round outside the table stores nothing and reads as Undefined.
    void SetTeamForRound(TvT::Team team, int round);
    TvT::Team GetTeamForRound(int round);
    int GetTeamsCount();
    // Each change of side from one chosen round to the next, the first choice included.
    int GetTeamsChangeCount();

    std::string eventId;
    // Milliseconds since 1970, by the server's clock.
    std::int64_t joinTime = 0;
    int activeRound = 0;
    int collectedTokens = 0;
    int visualizedTokens = 0;
    // The round that tugOfWarScore belongs to.
    int day = 0;
    int tugOfWarScore = 0;
    std::vector<int> completedDays;
    std::vector<int> resolvedDays;
    int dailyCollectedTokens = 0;
    int dailyPurchasedTokenDoublers = 0;
    int rewardsReached = 0;
    int purchasedTokenDoublers = 0;
    double tokenDoublerSeconds = 0;
    int groupId = 0;
    // By player tag.
    OrderedMap<std::string, int> scores;
    // TvT::Team values; entry round - 1 holds that round.
    std::vector<int> teams;
};
