/*
 * Describes the idle mailbox actions for reflection; none of them lists a field.
 */
#include "meta/events/IdleEventActions.h"

#include "engine/reflect/Describe.h"

DESCRIBE(IdleAction) {}
DESCRIBE(TeamVsTeamEventEndAction) {}
DESCRIBE(TeamVsTeamEventStartAction) {}
DESCRIBE(TeamVsTeamTokenFlowAction) {}
DESCRIBE(TeamVsTeamRewardMessageAction) {}
