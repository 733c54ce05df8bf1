#pragma once

#include <vector>

#include "config/parameters/SunflowerConfig.h"
#include "engine/scene/Behaviour.h"

class Label;
class LocalizedRichText;

// One day of the calendar: today, tomorrow, a day gone by or one to come, with the minutes that its bonus lasts.
class SunflowerCalendarItem : public Behaviour {
    DESCRIBED(SunflowerCalendarItem, Behaviour)

public:
    // `day` and `currentDay` count from 1; a current day of 0 is none.
    void SetData(const SunflowerConfig::SunflowerRewardConfig& config, int day, int currentDay, bool lastItem);

private:
    Ref<SceneObject> m_todayHeader;
    Ref<SceneObject> m_header;
    Ref<SceneObject> m_claimed;
    std::vector<Ref<LocalizedRichText>> m_dayText;
    Ref<LocalizedRichText> m_timer;
    // Only the last day's cell has one.
    Ref<Label> m_rewardAmount;
};
