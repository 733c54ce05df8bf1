/*
 * Fills the calendar's cells from the manager when the popup opens, and then mirrors the layout
 * for Arabic. UpdateUI can be repeated, because it finds cells by their place in the list and not
 * by their order in the scene. SetArabic works on the present positions and order, so a second
 * call would undo the first.
 */
#include "meta/events/sunflower/SunflowerPopup.h"

#include <cstddef>

#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "meta/events/sunflower/SunflowerCalendarItem.h"
#include "meta/events/sunflower/SunflowerManager.h"
#include "ui/localization/ILocalizer.h"

DESCRIBE(SunflowerPopup) {
    FIELDS(m_closeButton, m_calendarItems, m_lastReward, m_day1To6, m_day7);
    INJECTS(m_sunflowerManager, m_localizer);
}

void SunflowerPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_closeButton->Clicks().Subscribe(m_disposables, [this] { Close(); });
    UpdateUI();
    SetArabic();
}

void SunflowerPopup::OnDestroy() {
    m_disposables.Clear();
    Super::OnDestroy();
}

void SunflowerPopup::UpdateUI() {
    const auto& days = m_sunflowerManager->DailyRewards();
    const int currentDay = m_sunflowerManager->CurrentDay();
    const int lastDay = m_sunflowerManager->LastDay();
    // Stops at the shorter of the two lists, so spare cells stay as they are and spare days are
    // not shown. Index 0 is day 1.
    for (std::size_t index = 0; index < days.size() && index < m_calendarItems.size(); ++index) {
        const Ref<SunflowerCalendarItem>& cell = m_calendarItems[index];
        const int day = static_cast<int>(index) + 1;
        cell->GetSceneObject()->SetActive(true);
        cell->SetData(days[index], day, currentDay, lastDay == day);
    }
}

void SunflowerPopup::SetArabic() {
    if (!m_localizer->IsArabic()) return;
    for (const Ref<RectTransform>& container : {m_day1To6, m_day7}) {
        const Vector2 at = container->AnchoredPosition();
        container->SetAnchoredPosition({-at.x, at.y});
    }
    // Each row of three then reads from the right: 3 2 1 and 6 5 4.
    SetSiblingIndex(0, 2);
    // Each move acts on the result of the one before, so their order matters. The first turned 1 2
    // 3 into 2 3 1, and this one brings the 3 forward for 3 2 1. The next two turn 4 5 6 into 5 6
    // 4 and then 6 5 4.
    SetSiblingIndex(1, 0);
    SetSiblingIndex(3, 5);
    SetSiblingIndex(4, 3);
}

void SunflowerPopup::SetSiblingIndex(int current, int index) {
    if (current < m_day1To6->ChildCount()) m_day1To6->Child(current)->SetSiblingIndex(index);
}

Vector2 SunflowerPopup::LastRewardPosition() const {
    return m_lastReward->Position2D();
}

Routine SunflowerPopup::TakeScreenshots(Ref<ILocalizationScreenshots> /*tool*/) {
    co_await NextFrame();
}
