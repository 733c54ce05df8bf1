#pragma once

#include "backend/responses/TeamRecords.h"

#include <optional>

// What the player state hands to the teams: the player's team as the server has it, or none.
class IServerTeam {
public:
    virtual ~IServerTeam() = default;

    virtual void SetServerTeamData(std::optional<Teams::Team> team) = 0;
};
