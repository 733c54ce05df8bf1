#pragma once

#include "engine/scene/Behaviour.h"

// The map's way to the teams.
class TeamButton : public Behaviour {
    DESCRIBED(TeamButton, Behaviour)

public:
    void OpenTeamPopup();
};
