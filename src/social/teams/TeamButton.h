#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class CoreProgressBase;
class IUserPrefs;
class MetaGameParameters;
class TeamManager;

// The map's way to the teams. The first time that they are open to a player without a team, the first steps lead
// the way in.
class TeamButton : public Behaviour {
    DESCRIBED(TeamButton, Behaviour)

public:
    void OpenTeamPopup();

private:
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<TeamManager> m_teamManager;
    Inject<IUserPrefs> m_userPrefs;
};
