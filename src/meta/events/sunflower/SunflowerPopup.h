#pragma once

#include <vector>

#include "engine/async/Subscription.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class ILocalizer;
class ISunflowerManager;
class RectTransform;
class SunflowerCalendarItem;

// The daily reward's calendar: six days in two rows, and the last day apart with its reward. In Arabic it reads from
// the right.
class SunflowerPopup : public UI::Popup {
    DESCRIBED(SunflowerPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void UpdateUI();
    void SetArabic();
    // Moves the child of the six days' container at `current` to `index`.
    void SetSiblingIndex(int current, int index);
    // Where the last day's reward sits, for the reward to fly from.
    Vector2 LastRewardPosition() const;
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

protected:
    void OnDestroy() override;

private:
    Ref<Button> m_closeButton;
    std::vector<Ref<SunflowerCalendarItem>> m_calendarItems;
    Ref<RectTransform> m_lastReward;
    Ref<RectTransform> m_day1To6;
    Ref<RectTransform> m_day7;
    Inject<ISunflowerManager> m_sunflowerManager;
    Inject<ILocalizer> m_localizer;
    SubscriptionBag m_disposables;
};
