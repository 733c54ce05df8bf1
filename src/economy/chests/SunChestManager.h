#pragma once

#include "backend/operations/ISunChestManager.h"
#include "economy/chests/SavedDraw.h"
#include "economy/rewards/ChestLogic.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"

class ICoreLevelManager;
class CoreProgressBase;
class MetaGameParameters;
class RewardManager;
namespace PaddockMeta {
class PlayerProfile;
}

// Experience fills the sun chest, and passes two coin rewards on the way. This works out the experience of a win,
// remembers its parts until the next, and keeps the draw that places the coins and picks the chest's reward. The
// RewardManager does the granting.
class SunChestManager : public Object,
                        public IStartable,
                        public ISunChest,
                        public IChestManager,
                        public IRewardProgress,
                        public ISunChestManager {
    DESCRIBED(SunChestManager, Object)

public:
    static constexpr const char* SUN_CHEST_REWARD_PROGRESS = "SunChestRewrdProgress";

    // Also claims, unseen, the chests that an earlier run left unopened.
    void OnContextStart() override;

    int PlayerXP() const override;
    // Of the level to play next.
    LevelDifficultyTag LevelTag() const override;
    int ChestXPThreshold() const override;
    int PlayerXpFromSagaLevelComplete() const override;
    int PlayerXpFromSagaHardLevelComplete() const override;
    int PlayerXpFromSagaExtremeLevelComplete() const override;
    int WinStreakRewardForLevel() const override { return 0; }
    bool HasPotentialChestReward() const override { return m_logic.HasPotentialChestReward(); }
    // 0 for none.
    int GetFirstCoinXpThreshold() override;
    int GetSecondCoinXpThreshold() override;

    // For a win. The difficulty is a LevelDifficultyTag's number; the win streak earns nothing.
    void CalculateXpGain(int movesLeft, int sagaLevelDifficulty, int winStreakLevel);
    int GetXpAmount(int movesLeft, int sagaLevelDifficulty, int winStreakLevel);
    // For a loss: the total is 0, and the parts stay.
    void Reset() { m_lastXpGainTotal = 0; }

    int LastXpGain() const override { return m_lastXpGainTotal; }
    int LastXpLevelComplete() const override { return m_lastXpGainLevelComplete; }
    int LastXpGainMovesLeft() const override { return m_lastXpGainMovesLeft; }
    int LastXpGainDifficulty() const override { return m_lastXpGainDifficulty; }
    int LastXpGainWinStreak() const override { return 0; }

    RewardRandomBucket GetRewardProgress() override { return m_chests.Renewed(); }
    void SetRewardProgress(const RewardRandomBucket& bucket) override { m_chests.Set(bucket); }
    void SetData(const RewardBucketResponse& response) override { m_chests.Adopt(response); }

private:
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<IUserPrefs> m_userPrefs;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<RewardManager> m_rewardManager;
    Inject<ICoreLevelManager> m_coreLevelManager;
    Inject<CoreProgressBase> m_coreProgress;

    int m_lastXpGainTotal = 0;
    int m_lastXpGainLevelComplete = 0;
    int m_lastXpGainMovesLeft = 0;
    int m_lastXpGainDifficulty = 0;
    SavedDraw m_chests{SUN_CHEST_REWARD_PROGRESS};
    SunChestLogic m_logic{*this};
};
