#include "meta/events/IdleEventActions.h"

#include "engine/reflect/Describe.h"

DESCRIBE(IdleAction) {}
DESCRIBE(TeamVsTeamRewardMessageAction) {}
DESCRIBE(SLTCheckRewardsAction) {}
