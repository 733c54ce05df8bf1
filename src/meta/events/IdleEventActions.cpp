#include "meta/events/IdleEventActions.h"

#include "engine/reflect/Describe.h"

DESCRIBE(IdleAction) {}
DESCRIBE(RaceEventCheckUnlimitedLivesAction) {}
DESCRIBE(RaceEventEndAction) {}
DESCRIBE(RaceEventPositionUpdateAction) {}
DESCRIBE(RaceEventStartAction) {}
DESCRIBE(RaceEventTierEndAction) {}
DESCRIBE(SLTEventStartAction) {}
DESCRIBE(SLTMapTokenFlowAction) {}
DESCRIBE(SLTShowPopupAction) {}
DESCRIBE(SLTCheckRewardsAction) {}
DESCRIBE(TeamVsTeamEventEndAction) {}
DESCRIBE(TeamVsTeamEventStartAction) {}
DESCRIBE(TeamVsTeamTokenFlowAction) {}
DESCRIBE(TeamVsTeamRewardMessageAction) {}
