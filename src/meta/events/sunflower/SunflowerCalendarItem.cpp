/*
 * Fills one calendar cell by comparing its day with the current one. On day 3, cell 2 is marked
 * claimed, cell 3 gets today's header, cell 4 is titled tomorrow and cell 5 shows its number.
 */
#include "meta/events/sunflower/SunflowerCalendarItem.h"

#include <string>

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(SunflowerCalendarItem) {
    FIELDS(m_todayHeader, m_header, m_claimed, m_dayText, m_timer);
    OPTIONAL_FIELDS(m_rewardAmount);
}

void SunflowerCalendarItem::SetData(const SunflowerConfig::SunflowerRewardConfig& config, int day, int currentDay,
                                    bool lastItem) {
    m_todayHeader->SetActive(day == currentDay);
    m_header->SetActive(day != currentDay);
    for (const Ref<LocalizedRichText>& title : m_dayText) {
        if (day == currentDay + 1) {
            title->SetText("SUNFLOWER/sunflowerTomorrow");
        } else {
            title->SetText("SUNFLOWER/sunflowerPopupDayNumber");
            title->SetArgument("number", day);
        }
    }
    m_claimed->SetActive(day < currentDay);
    m_timer->SetArgument("number", config.durationMinutes);
    // Shows the amount of the first item alone. The check for an empty list must come before
    // front(), which needs an element.
    if (m_rewardAmount && lastItem && !config.items.empty()) {
        m_rewardAmount->SetText(std::to_string(config.items.front().amount));
    }
}
