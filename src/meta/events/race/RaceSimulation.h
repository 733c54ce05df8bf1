#pragma once

#include <cstdint>

struct RaceEventResponse;

// Where the simulated opponents of a race stand, and where the player stands among them. Everything follows from the
// race's record and the server's clock (milliseconds since 1970), so the game and the server agree, and nothing is
// kept. Level k of a tier's race means k - 1 levels done; N + 1, for N levels, means finished.
namespace RaceSimulation {

// For a time that never comes: nothing done yet.
constexpr int NoTime = 2147483647;

bool IsJoined(const RaceEventResponse& evt);
// All that opponent i needs for the whole tier, in seconds.
int GetTotalCompletionTimeForOpponent(int opponent, const RaceEventResponse& evt);
// 1 to N + 1; -1 before the player has joined.
int GetCurrentLevelForOpponent(int opponent, const RaceEventResponse& evt, std::int64_t now);
// Seconds after the tier's start at which the opponent has done that many levels.
int GetLevelTimeForOpponent(int level, int opponent, const RaceEventResponse& evt);
// 1 for first; -1 before the player has joined. The server's placement stands while its reward waits.
int GetPlacement(const RaceEventResponse& evt, std::int64_t now, bool hasUnclaimedRewards);
// The player among the opponents by levels done and the time of the last, whatever the server said.
int CalculatePlacement(const RaceEventResponse& evt, std::int64_t now);

bool PlayerHasFinishedTheRace(const RaceEventResponse& evt);
// The first three, who take the podium.
bool OpponentsHaveFinishedTheRace(const RaceEventResponse& evt, std::int64_t now);
bool HasCurrentRaceEnded(const RaceEventResponse& evt, std::int64_t now);
bool IsRaceOngoing(const RaceEventResponse& evt, std::int64_t now);
// The podium was filled without the player, and the event is over.
bool PlayerMissedTheRace(const RaceEventResponse& evt, std::int64_t now);

} // namespace RaceSimulation
