#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TeamVsTeamEventInfoPopup) {}
DESCRIBE(TeamVsTeamProgressScreen) {}
DESCRIBE(TeamVsTeamGlobalAnswersScreen) {}
DESCRIBE(TeamVsTeamParticipantsScreen) {}
DESCRIBE(TeamVsTeamInfoRewardBubble) {}
DESCRIBE(TeamVsTeamRewardScreen) {}
