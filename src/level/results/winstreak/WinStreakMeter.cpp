/*
 * Shows the streak on a bar and switches each reward slot between its two looks. Init() shows the
 * present streak; AnimateMeter() goes back to the previous one, fills the bar, and switches the
 * slots when the fill completes.
 */
#include "level/results/winstreak/WinStreakMeter.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "ui/widgets/Meter.h"

DESCRIBE(WinStreakMeter::RewardsContainer) {
    FIELDS(enabled, disabled, disabledIm);
}

DESCRIBE(WinStreakMeter) {
    FIELDS(m_rewardSlots, m_meter, m_orbs);
    INJECTS(m_winStreakManager);
}

void WinStreakMeter::Init() {
    m_meter->SetMeter(m_winStreakManager->FillPercentage());
    SetRewardsUnlocked(m_winStreakManager->Level());
}

void WinStreakMeter::SetPreviousState() {
    const int previous = m_winStreakManager->PreviousLevel();
    SetRewardsUnlocked(previous);
    // After a loss from 3 to 0 the slots still show 3 while the bar already stands at 0; after a
    // win from 2 to 3 it starts at 2.
    m_meter->SetMeter(m_winStreakManager->FractionOf(std::min(m_winStreakManager->Level(), previous)));
}

Observable<float> WinStreakMeter::AnimateMeter() {
    SetPreviousState();
    const Observable<float> fills = m_meter->AnimateMeter(m_winStreakManager->FillPercentage());
    fills.SubscribeToCompletion(this, [this] { SetRewardsUnlocked(m_winStreakManager->Level()); });
    return fills;
}

void WinStreakMeter::SetActive(bool active) {
    GetSceneObject()->SetActive(active);
}

void WinStreakMeter::SetRewardsUnlocked(int level) {
    for (int slot = 0; slot < std::ssize(m_rewardSlots); ++slot) {
        m_rewardSlots[slot].enabled->SetActive(slot < level);
        m_rewardSlots[slot].disabled->SetActive(slot >= level);
    }
}

void WinStreakMeter::SetRewardsState(float fill) {
    constexpr float Slack = 0.01f;
    // A slot counts once the fill enters it: with 4 slots, 0.6 gives floor(2.39) + 1 = 3. The
    // slack keeps an exact 0.5 at 2 instead of 3, and 0 at none.
    SetRewardsUnlocked(static_cast<int>(std::floor(fill * static_cast<float>(m_rewardSlots.size()) - Slack)) + 1);
}

void WinStreakMeter::SetRewardsOpactity(int level, float alpha) {
    for (int slot = 0; slot < std::min<int>(level, std::ssize(m_rewardSlots)); ++slot) {
        m_rewardSlots[slot].disabled->SetActive(true);
        m_rewardSlots[slot].disabledIm->SetAlpha(alpha);
    }
}
