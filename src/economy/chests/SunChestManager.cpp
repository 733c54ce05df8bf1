/*
 * Feeds the sun chest's logic and progress bar with thresholds, experience and the parts of the
 * last gain. Fixed amounts come from the game parameters, while the coin thresholds come from the
 * saved draw, so OnContextStart has to load it before they are asked for. CalculateXpGain stores a
 * win's total for LastXpGain to report.
 */
#include "economy/chests/SunChestManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/services/ICoreLevelManager.h"
#include "core/services/IUserPrefs.h"
#include "economy/profile/PlayerProfile.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Describe.h"

DESCRIBE(SunChestManager) {
    STATE(m_lastXpGainTotal);
    INJECTS(m_playerProfile, m_userPrefs, m_metaGameParameters, m_rewardManager, m_coreLevelManager, m_coreProgress);
}

void SunChestManager::OnContextStart() {
    m_chests.Load(m_userPrefs, m_playerProfile->GetInitialSeed());
    for (const InventoryItemBundle& chest : m_rewardManager->GetExistingRewardBundles(BundleSourceType::SunChest)) {
        m_rewardManager->ClaimReward(chest.Id);
    }
}

int SunChestManager::PlayerXP() const {
    return m_coreProgress->PlayerXp();
}

LevelDifficultyTag SunChestManager::LevelTag() const {
    return m_coreLevelManager->GetLevelDifficultyTag(m_coreProgress->CurrentSagaLevel());
}

int SunChestManager::ChestXPThreshold() const {
    return m_metaGameParameters->Data().chestXpThreshold;
}

int SunChestManager::PlayerXpFromSagaLevelComplete() const {
    return m_metaGameParameters->Data().playerXpFromSagaLevelComplete;
}

int SunChestManager::PlayerXpFromSagaHardLevelComplete() const {
    return m_metaGameParameters->Data().playerXpFromSagaHardLevelComplete;
}

int SunChestManager::PlayerXpFromSagaExtremeLevelComplete() const {
    return m_metaGameParameters->Data().playerXpFromSagaExtremeLevelComplete;
}

int SunChestManager::GetFirstCoinXpThreshold() {
    // A finished draw is renewed before it is read, so this getter can write to the save file and
    // move the coins to new places.
    return m_metaGameParameters->Data().FirstCoinXp(m_chests.Renewed());
}

int SunChestManager::GetSecondCoinXpThreshold() {
    return m_metaGameParameters->Data().SecondCoinXp(m_chests.Renewed());
}

void SunChestManager::CalculateXpGain(int movesLeft, int sagaLevelDifficulty, int winStreakLevel) {
    // The parts are stored inside GetXpAmount; calling that directly changes them but leaves the
    // total alone.
    m_lastXpGainTotal = GetXpAmount(movesLeft, sagaLevelDifficulty, winStreakLevel);
}

int SunChestManager::GetXpAmount(int movesLeft, int sagaLevelDifficulty, int /*winStreakLevel*/) {
    const auto& tuning = m_metaGameParameters->Data();
    const auto tag = static_cast<LevelDifficultyTag>(sagaLevelDifficulty);
    // Cleared first, so that a level of another difficulty does not keep the bonus of an earlier
    // win.
    m_lastXpGainDifficulty = 0;
    if (tag == LevelDifficultyTag::Hard) m_lastXpGainDifficulty = tuning.playerXpFromSagaHardLevelComplete;
    if (tag == LevelDifficultyTag::Extreme) m_lastXpGainDifficulty = tuning.playerXpFromSagaExtremeLevelComplete;
    // With 2 points a move and a cap of 10, 7 moves left give 10 and not 14. Adding 20 for the
    // level and 5 for a hard one makes 35.
    m_lastXpGainMovesLeft = std::min(movesLeft * tuning.playerXpFromRemainingMove, tuning.maxPlayerXpFromRemainingMove);
    m_lastXpGainLevelComplete = tuning.playerXpFromSagaLevelComplete;
    return m_lastXpGainLevelComplete + m_lastXpGainMovesLeft + m_lastXpGainDifficulty;
}
