/*
 * Holds the daily reward settings as plain nested data: general conditions at the top, then a list
 * of rewards, each with its own items. Until filled, it is disabled and empty.
 */
#pragma once

#include <string>
#include <vector>
#include "engine/reflect/Described.h"

// The calendar of the daily reward.
struct SunflowerConfig {
    DESCRIBED(SunflowerConfig)

    struct RewardInfo {
        DESCRIBED(RewardInfo)

        std::string id;
        int amount = 0;
    };

    struct SunflowerRewardConfig {
        DESCRIBED(SunflowerRewardConfig)

        int durationMinutes = 0;
        int bonusXpPerLevel = 0;
        std::vector<RewardInfo> items;
    };

    bool enabled = false;
    int requiredSagaLevel = 0;
    std::vector<SunflowerRewardConfig> dailyRewards;
    int unlockHourOfDay = 0;
};
