/*
 * Maps two team scores to a point on the rope, after adding a small head start that is drawn
 * repeatably from the event's start and the day.
 */
#include "meta/events/teamvsteam/TugOfWarScoreMapper.h"

#include <cmath>

#include "backend/responses/TeamVsTeamEventResponse.h"
#include "core/util/random/GameRandom.h"

namespace {

constexpr int Lead = 13;
constexpr int Trail = 12;

} // namespace

TugOfWarScoreMapper::TugOfWarScoreMapper(const TeamVsTeamEventResponse& event, int day) {
    // Seed 0 is no seed; it only comes of an event that starts at the epoch's first moment.
    const std::int64_t seed = event.Start + day;
    GameRandom random(seed != 0 ? seed : 1);
    const int draw = random.NextInt(100);
    m_origScoreTeamA = draw < 50 ? Lead : Trail;
    m_origScoreTeamB = draw >= 50 ? Lead : Trail;
}

// With a head start of 13 to 12, scores of 25 and 0 become 38 of 50; the unit is 50 / 25 = 2, and
// the result 19.
int TugOfWarScoreMapper::CalculateTugOfWarValue(int scoreTeamA, int scoreTeamB) const {
    const int teamA = scoreTeamA + m_origScoreTeamA;
    const int total = teamA + scoreTeamB + m_origScoreTeamB;
    const float unit = static_cast<float>(total) / static_cast<float>(m_origScoreTeamA + m_origScoreTeamB);
    const float value = static_cast<float>(teamA) / unit;
    return static_cast<int>(std::nearbyint(value));
}
