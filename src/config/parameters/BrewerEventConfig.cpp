/*
 * Registers the event's settings and its nested booster entries for reflection.
 */
#include "config/parameters/BrewerEventConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BrewerEventConfig::BoosterInfo) {
    FIELDS(id, amount);
}

DESCRIBE(BrewerEventConfig) {
    FIELDS(enabled, requiredSagaLevel, powerUps, unlockTime);
}
