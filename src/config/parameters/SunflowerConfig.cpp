/*
 * Registers the daily reward records for reflection, from a single item up to the whole calendar
 * that nests them.
 */
#include "config/parameters/SunflowerConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SunflowerConfig::RewardInfo) {
    FIELDS(id, amount);
}

DESCRIBE(SunflowerConfig::SunflowerRewardConfig) {
    FIELDS(durationMinutes, bonusXpPerLevel, items);
}

DESCRIBE(SunflowerConfig) {
    FIELDS(enabled, requiredSagaLevel, dailyRewards, unlockHourOfDay);
}
