#include "meta/events/IdleEventActions.h"

#include "engine/reflect/Describe.h"

DESCRIBE(IdleAction) {}
DESCRIBE(SLTEventStartAction) {}
DESCRIBE(SLTMapTokenFlowAction) {}
DESCRIBE(SLTShowPopupAction) {}
DESCRIBE(SLTCheckRewardsAction) {}
DESCRIBE(TeamVsTeamEventEndAction) {}
DESCRIBE(TeamVsTeamEventStartAction) {}
DESCRIBE(TeamVsTeamTokenFlowAction) {}
DESCRIBE(TeamVsTeamRewardMessageAction) {}
