#pragma once

#include "ui/popups/Popup.h"

// Shows how the event stands, on the screens below. TODO(team-vs-team): nothing opens it, and they are empty.
class TeamVsTeamEventInfoPopup : public UI::Popup {
    DESCRIBED(TeamVsTeamEventInfoPopup, UI::Popup)
};

class TeamVsTeamProgressScreen : public Behaviour {
    DESCRIBED(TeamVsTeamProgressScreen, Behaviour)
};

class TeamVsTeamGlobalAnswersScreen : public Behaviour {
    DESCRIBED(TeamVsTeamGlobalAnswersScreen, Behaviour)
};

class TeamVsTeamParticipantsScreen : public Behaviour {
    DESCRIBED(TeamVsTeamParticipantsScreen, Behaviour)
};

class TeamVsTeamInfoRewardBubble : public Behaviour {
    DESCRIBED(TeamVsTeamInfoRewardBubble, Behaviour)
};

class TeamVsTeamRewardScreen : public Behaviour {
    DESCRIBED(TeamVsTeamRewardScreen, Behaviour)
};
