/*
 * Registers the wind's waypoints as a field to be filled from outside.
 */
#include "level/hud/boosters/BoosterController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BoosterController) {
    FIELDS(m_chillingWindWaypoints);
}
