#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TeamVsTeamEventManager) {}
