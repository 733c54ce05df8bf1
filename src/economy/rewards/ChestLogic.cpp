/*
 * Tells from a provider's numbers whether winning the current level would fill a star or sun
 * chest, storing nothing itself.
 */
#include "economy/rewards/ChestLogic.h"

#include "core/util/rules/LevelDifficulty.h"

int StarChestLogic::CurrentStarAmount() const {
    const int levelsWon = m_provider.CurrentSagaLevel() - 1;
    const int interval = GetStarChestInterval(m_provider.CurrentSagaLevel());
    // With an interval of 10, level 24 has 23 wins and shows 3 stars. An interval of 0 must skip
    // the remainder, which would divide by zero.
    return m_provider.WelcomeStarChestFlowActive() || interval == 0 ? levelsWon : levelsWon % interval;
}

int StarChestLogic::GetStarChestInterval(int level) const {
    return m_provider.WelcomeChestAvailable() ? 1 : GetStarChestIntervalFromConfig(level);
}

int StarChestLogic::GetStarChestIntervalFromConfig(int level) const {
    const auto* tier = GameParameterDataBase::TierAt(m_provider.ChapterConfigs(), level);
    return tier ? tier->starChestRewardInterval : 0;
}

bool StarChestLogic::HasPotentialReward() const {
    // At level 10 with an interval of 10, 9 stars plus this win make 10.
    return CurrentStarAmount() + 1 == GetStarChestInterval(m_provider.CurrentSagaLevel());
}

bool SunChestLogic::HasPotentialChestReward() const {
    int gain = m_provider.PlayerXpFromSagaLevelComplete() + m_provider.WinStreakRewardForLevel();
    // The difficulty bonus comes on top of the normal gain.
    if (m_provider.LevelTag() == LevelDifficultyTag::Hard) gain += m_provider.PlayerXpFromSagaHardLevelComplete();
    if (m_provider.LevelTag() == LevelDifficultyTag::Extreme) gain += m_provider.PlayerXpFromSagaExtremeLevelComplete();
    return CompareXP(m_provider.PlayerXP(), m_provider.PlayerXP() + gain, m_provider.ChestXPThreshold());
}
