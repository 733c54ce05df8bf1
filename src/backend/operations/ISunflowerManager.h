#pragma once

#include <vector>

#include "config/parameters/SunflowerConfig.h"
#include "engine/base/TimeSpan.h"

// What the level flow, the results, the analytics and the map read of the daily reward.
class ISunflowerManager {
public:
    virtual ~ISunflowerManager() = default;

    // The configured days, in order; the last of them is the calendar's big day.
    virtual const std::vector<SunflowerConfig::SunflowerRewardConfig>& DailyRewards() const = 0;
    virtual int LastDay() const = 0;
    // From 1; 0 before the server has said.
    virtual int CurrentDay() const = 0;
    // Whether it was active when the last level started.
    virtual bool LastActiveStatus() const = 0;
    virtual bool IsActive() const = 0;
    // The bonus experience of the level being completed.
    virtual int GetXpGain() const = 0;
    // Zero when it is not active.
    virtual TimeSpan GetTimeDurationTillEnd() const = 0;
    // The longest run of days, and the day last shown on the calendar.
    virtual int MaxSunflowerDay() const = 0;
    virtual int LastDayShown() const = 0;
};
