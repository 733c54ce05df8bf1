#pragma once

#include "app/loader/IdleService.h"
#include "social/teams/TeamRecords.h"

// The player's team. TODO(teams): it only remembers what the server last sent.
class TeamManager : public IdleService {
    DESCRIBED(TeamManager, IdleService)

public:
    const std::optional<Teams::Team>& OwnTeam() const { return m_team; }
    void SetServerTeamData(std::optional<Teams::Team> team) { m_team = std::move(team); }

private:
    std::optional<Teams::Team> m_team;
};
