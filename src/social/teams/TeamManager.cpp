#include "social/teams/TeamManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TeamManager) {}
