#include "meta/events/EventButtons.h"

#include "engine/reflect/Describe.h"

DESCRIBE(EventButtonBase) {}
DESCRIBE(BonfireEventButton) {}
DESCRIBE(ShopEventButton) {}
DESCRIBE(SLTEventButton) {}
DESCRIBE(TeamVsTeamEventButton) {}
