#pragma once

#include "config/cheats/CheatConditional.h"
#include "social/teams/TeamInfoContainer.h"
#include "social/widgets/DynamicContent.h"

// Shows its children only under the team conditions it is given: whether the chat is on, whether the player has a
// team, and whether the player leads it. A condition left at NA always holds.
class TeamConditional : public DynamicContent<ITeamInfo> {
    DESCRIBED(TeamConditional, DynamicContent<ITeamInfo>)

public:
    void Initialize() override {}
    void UpdateContent() override;

private:
    Condition ChatAvailable = Condition::NA;
    Condition OwnTeam = Condition::NA;
    Condition PlayerIsLeader = Condition::NA;
};
