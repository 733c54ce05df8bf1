/*
 * Keeps the side chosen for each round in a table that the accessors fill on demand. Rounds count
 * from one and sit at index round - 1, and the counting methods take 0 as no side chosen.
 */
#include "meta/events/teamvsteam/TeamVsTeamLocalProgress.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

DESCRIBE(TeamVsTeamLocalProgress) {
    FIELDS(eventId, joinTime, activeRound, collectedTokens, visualizedTokens, day, tugOfWarScore, completedDays,
           resolvedDays, dailyCollectedTokens, dailyPurchasedTokenDoublers, rewardsReached, purchasedTokenDoublers,
           tokenDoublerSeconds, groupId, scores, teams);
}

void TeamVsTeamLocalProgress::Validate() {
    // Only an empty table is filled; one that already has entries keeps its length and contents.
    if (teams.empty()) teams.assign(DefaultRoundCount, static_cast<int>(TvT::Team::Undefined));
}

void TeamVsTeamLocalProgress::SetTeamForRound(TvT::Team team, int round) {
    Validate();
    if (round >= 1 && round <= static_cast<int>(teams.size())) teams[round - 1] = static_cast<int>(team);
}

TvT::Team TeamVsTeamLocalProgress::GetTeamForRound(int round) {
    Validate();
    if (round < 1 || round > static_cast<int>(teams.size())) return TvT::Team::Undefined;
    return static_cast<TvT::Team>(teams[round - 1]);
}

int TeamVsTeamLocalProgress::GetTeamsCount() {
    Validate();
    return static_cast<int>(std::ranges::count_if(teams, [](int team) { return team != 0; }));
}

int TeamVsTeamLocalProgress::GetTeamsChangeCount() {
    Validate();
    int changes = 0;
    int last = 0;
    for (const int team : teams) {
        // Rounds without a side are skipped and do not reset the last side, so 1, 0, 1, 2 counts
        // two changes: the first 1 and the 2.
        if (team == 0 || team == last) continue;
        ++changes;
        last = team;
    }
    return changes;
}
