#pragma once

#include <memory>

struct TeamVsTeamEventResponse;

// Places two teams' totals on the rope.
class ITugOfWarScoreMapper {
public:
    virtual ~ITugOfWarScoreMapper() = default;
    // Team A's share of both, on a scale of 25.
    virtual int CalculateTugOfWarValue(int scoreTeamA, int scoreTeamB) const = 0;
};

// Starts each round with a head start of 13 to 12 for one of the sides, drawn from the event and the round, so that a
// round nobody has played yet still leans one way, the same on every device.
class TugOfWarScoreMapper : public ITugOfWarScoreMapper {
public:
    static constexpr int Scale = 25;

    TugOfWarScoreMapper(const TeamVsTeamEventResponse& event, int day);

    int CalculateTugOfWarValue(int scoreTeamA, int scoreTeamB) const override;
    int OrigScoreTeamA() const { return m_origScoreTeamA; }
    int OrigScoreTeamB() const { return m_origScoreTeamB; }

private:
    int m_origScoreTeamA = 13;
    int m_origScoreTeamB = 12;
};
