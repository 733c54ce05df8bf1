/*
 * Registers the two placeholder buttons with reflection; neither has fields to fill.
 */
#include "meta/events/EventButtons.h"

#include "engine/reflect/Describe.h"

DESCRIBE(IdleEventButton) {}
DESCRIBE(TeamVsTeamEventButton) {}
