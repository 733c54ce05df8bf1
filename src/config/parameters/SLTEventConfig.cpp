/*
 * Registers the event's tuning fields for reflection, nested difficulty lists included.
 */
#include "config/parameters/SLTEventConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SLTEventConfig) {
    FIELDS(maxLives, lifeRefillSeconds, eventsCompletedForReward, winstreakEnabledInSLT, levelPoolOffset, levelConfigs);
}
