/*
 * Turns the sunflower event's popup, reward and tooltips into actions whose observables tell the
 * caller when to go on. The reward action is the longest: it finds where the items start, hands
 * out the bundle, waits for the reward to finish, and then updates the sun chest's bar.
 */
#include "meta/events/sunflower/SunflowerActions.h"

#include <memory>

#include "economy/chests/UISunChestProgressBar.h"
#include "economy/rewards/RewardManager.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "meta/events/sunflower/SunflowerButton.h"
#include "meta/events/sunflower/SunflowerManager.h"
#include "meta/events/sunflower/SunflowerPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ShowSunflowerPopupAction) {}

DESCRIBE(ShowSunflowerLastDayAction) {
    INJECTS(m_button, m_sunflowerManager, m_sunChestProgressBar, m_rewardManager);
}

DESCRIBE(ShowSunflowerWelcomeTooltipAction) {
    INJECTS(m_button);
}

DESCRIBE(ShowSunflowerResetTooltipAction) {
    INJECTS(m_button);
}

Observable<> ShowSunflowerPopupAction::Run() {
    return PopupHost::Show<SunflowerPopup>()->OnCloseAsObservable().First();
}

Observable<> ShowSunflowerLastDayAction::Run() {
    return RunTask(Claim());
}

Routine ShowSunflowerLastDayAction::Claim() {
    if (!m_sunflowerManager->HasRewardToClaim()) co_return;

    // Written by the popups' callbacks, which may outlive this frame.
    const auto finished = std::make_shared<bool>(false);
    // Each branch must lead to `finished`, or the wait further down would never end.
    const auto apply = [this, finished](Vector2 spawnPosition) {
        const std::optional<PaddockMeta::Reward> reward = m_sunflowerManager->GetReward();
        if (!reward) {
            *finished = true;
        } else if (reward->items.empty()) {
            // Nothing to show, and the reward popup would never answer: take the empty bundle quietly.
            m_rewardManager->ClaimReward(*reward);
            *finished = true;
        } else {
            m_rewardManager->ApplyReward(ChestType::Sunflower, *reward, spawnPosition,
                                         {this, [finished](bool) { *finished = true; }});
        }
    };

    if (m_sunflowerManager->CurrentDay() != m_sunflowerManager->LastDay()) {
        apply(m_button->GetTransform()->Position2D());
    } else {
        const Ref<SunflowerPopup> calendar = PopupHost::Show<SunflowerPopup>();
        // Starts as the button's position, and is replaced by the last reward's as the calendar
        // begins to disappear, while its layout can still be read.
        const auto from = std::make_shared<Vector2>(m_button->GetTransform()->Position2D());
        calendar->OnStartDisappearAsObservable().First().Subscribe(
            this, [calendar, from] { *from = calendar->LastRewardPosition(); });
        const auto calendarClosed = std::make_shared<bool>(false);
        calendar->onClose.push_back({this, [calendarClosed] { *calendarClosed = true; }});
        // The reward waits until the calendar has closed, so the two popups do not overlap.
        co_await Until([calendarClosed] { return *calendarClosed; });
        apply(*from);
    }

    co_await Until([finished] { return *finished; });
    co_await Seconds(1);
    co_await m_sunChestProgressBar->UpdateProgressBarAfterRewards();
}

Observable<> ShowSunflowerWelcomeTooltipAction::Run() {
    return RunTask(TaskOf([this]() -> Routine {
        // Started without waiting for it: the action ends after a second, whether or not the
        // tooltip has left.
        m_button->ShowWelcomeTooltip().Start(m_button);
        co_await Seconds(1);
    }));
}

Observable<> ShowSunflowerResetTooltipAction::Run() {
    // Here the tooltip's own routine is the action, so the two end together.
    return RunTask(m_button->ShowResetTooltip());
}
