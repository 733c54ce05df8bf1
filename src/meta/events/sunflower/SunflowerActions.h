#pragma once

#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "services/mailbox/MessageAction.h"

class RewardManager;
class SunflowerButton;
class SunflowerManager;
class UISunChestProgressBar;

// Introduces the calendar, and ends when it closes.
class ShowSunflowerPopupAction : public MessageAction {
    DESCRIBED(ShowSunflowerPopupAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;
};

// Hands out the day's bundle: its items fly from the button, or on the last day from the calendar's big cell, and the
// sun chest's bar then takes in the experience.
class ShowSunflowerLastDayAction : public MessageAction {
    DESCRIBED(ShowSunflowerLastDayAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Routine Claim();

    Inject<SunflowerButton> m_button;
    Inject<SunflowerManager> m_sunflowerManager;
    Inject<UISunChestProgressBar> m_sunChestProgressBar;
    Inject<RewardManager> m_rewardManager;
};

// A new day: the button says so, and the map goes on after a second.
class ShowSunflowerWelcomeTooltipAction : public MessageAction {
    DESCRIBED(ShowSunflowerWelcomeTooltipAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override;

private:
    Inject<SunflowerButton> m_button;
};

// The streak has started again; ends when the button's tooltip leaves.
class ShowSunflowerResetTooltipAction : public MessageAction {
    DESCRIBED(ShowSunflowerResetTooltipAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override;

private:
    Inject<SunflowerButton> m_button;
};
