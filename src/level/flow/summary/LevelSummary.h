#pragma once

#include "level/flow/summary/CheckpointSummary.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// The statistics of one attempt at a level: a summary for each checkpoint, and the figures that span them.
class LevelSummary {
public:
    // The first eight are shares of the level's base moves; the rest name the moments at which moves were added.
    enum class ObjectiveClearedThreshold {
        Base20,
        Base30,
        Base40,
        Base50,
        Base60,
        Base70,
        Base80,
        Base90,
        Ads,
        ExtraMoves1,
        ExtraMoves2,
        ExtraMoves3,
    };

    static constexpr std::array BaseThresholds{ObjectiveClearedThreshold::Base20, ObjectiveClearedThreshold::Base30,
                                               ObjectiveClearedThreshold::Base40, ObjectiveClearedThreshold::Base50,
                                               ObjectiveClearedThreshold::Base60, ObjectiveClearedThreshold::Base70,
                                               ObjectiveClearedThreshold::Base80, ObjectiveClearedThreshold::Base90};
    static constexpr int PercentOf(ObjectiveClearedThreshold base) { return 20 + 10 * static_cast<int>(base); }

    // What is known before the first shot.
    struct Setup {
        std::string levelName;
        std::string levelTag;
        int levelVersion = 0;
        int checkpointCount = 0;
        int baseMovesCount = 0;
        int movesLeft = 0;
        int levelDifficulty = 0;
        int balancingMovesDelta = 0;
        int balancingModificationTime = 0;
        int levelSeed = 0;
    };

    explicit LevelSummary(Setup setup);

    const std::string& LevelName() const { return m_setup.levelName; }
    const std::string& LevelTag() const { return m_setup.levelTag; }
    int LevelVersion() const { return m_setup.levelVersion; }
    int LevelDifficulty() const { return m_setup.levelDifficulty; }
    int LevelSeed() const { return m_setup.levelSeed; }
    int MovesLimit() const { return m_setup.movesLeft; }
    int MovesLimitBase() const { return m_setup.baseMovesCount; }
    int BalancingMovesDelta() const { return m_setup.balancingMovesDelta; }
    int BalancingModificationTime() const { return m_setup.balancingModificationTime; }

    int CheckpointCount() const { return static_cast<int>(m_checkpointSummaries.size()); }
    const std::deque<CheckpointSummary>& CheckpointSummaries() const { return m_checkpointSummaries; }
    // Null for a level without checkpoints.
    CheckpointSummary* CurrentCheckpointSummary();
    void SetActiveCheckpointSummary(int checkpointId);

    // Extra-move blocks are not counted in, so it can fall below 0.
    int MovesLeft() const { return m_movesLeft; }
    int MovesAcquired() const { return m_movesAcquired; }
    int MovesPlus3Used() const { return m_movesAcquired / 3; }
    int MovesLeftInFinalCheckPoint() const { return m_movesLeftInFinalCheckPoint; }
    int CoinCount() const { return m_coinCount; }
    int CheckPointClearedCount() const { return m_checkPointClearedCount; }
    int CheckPointsClearedWithOneShot() const;
    int PreLevelExtraBirdsUsed() const { return m_preLevelExtraBirdsUsed; }
    int AdsLevelExtraBirdsUsed() const { return m_adsLevelExtraBirdsUsed; }
    int PauseMenuOpened() const { return m_pauseMenuOpened; }
    BirdType FirstBird() const { return m_firstBird; }
    int GetPowerUpPurchaseCount(BoosterType type) const { return m_powerUpPurchaseCount.GetOr(type); }
    // Seconds of game time; 0 until the level has stopped.
    float LevelTime() const;

    // A figure of the checkpoints, summed: Total(&CheckpointSummary::GetBirdShotCounts, BirdType::Cobb).
    template <class Figure, class... Args>
    int Total(Figure figure, const Args&... args) const {
        int total = 0;
        for (const CheckpointSummary& checkpoint : m_checkpointSummaries) {
            total += std::invoke(figure, checkpoint, args...);
        }
        return total;
    }
    int MovesUsed() const { return Total(&CheckpointSummary::MovesUsed); }
    int RubberbandActiveMode() const { return Total(&CheckpointSummary::RubberbandActiveMode) > 0 ? 1 : 0; }

    std::vector<GoalType> GoalTypes() const;
    int GetGoalCount(GoalType type) const { return Total(&CheckpointSummary::GetGoalCount, type); }
    int GetGoalCompletedCount(GoalType type) const { return Total(&CheckpointSummary::GetGoalCompletedCount, type); }
    int TotalGoalCount() const { return SumOverGoals(&LevelSummary::GetGoalCount); }
    int TotalGoalCompletedCount() const { return SumOverGoals(&LevelSummary::GetGoalCompletedCount); }
    // 0 for a level without goals.
    float TotalGoalCompletedRatio() const;
    // The progress made during the level's shot of that index.
    int GetGoalCompletedByBirdCount(int index) const;
    // The progress made while no more than that share of the base moves had been used.
    int GetObjectiveClearedBaseCount(ObjectiveClearedThreshold threshold) const;
    // The progress that had been made when those moves were added.
    bool HasObjectiveClearedExtraCount(ObjectiveClearedThreshold threshold) const;
    int GetObjectiveClearedExtraCount(ObjectiveClearedThreshold threshold) const;

    void OnCheckPointCompleted(int movesLeft);
    void OnAllMovesUsed() { m_movesLeft = 0; }
    void OnPauseMenuOpen() { ++m_pauseMenuOpened; }
    void OnStopLevel();
    // As the bus's events would count them, for those who call instead.
    void OnPowerUpPurchase(BoosterType type) { ++m_powerUpPurchaseCount[type]; }
    void OnCoinCollected() { ++m_coinCount; }
    void OnPreLevelExtraBirdUsed() { ++m_preLevelExtraBirdsUsed; }
    void OnBirdSet(BirdType type) { m_firstBird = type; }

private:
    int SumOverGoals(int (LevelSummary::*figure)(GoalType) const) const;
    void OnBirdReleased();
    void OnMovesAcquired(int amount, const std::string& context);
    void OnAddsLevelExtraBirdUsed(int amount);
    void OnGoalProgressUpdate(const Event_GoalProgressUpdated& progress);
    void OnObjectiveCleared(int completedCount);
    void AddObjectiveCleared(ObjectiveClearedThreshold bucket, int completedCount);

    Setup m_setup;
    std::deque<CheckpointSummary> m_checkpointSummaries;
    int m_currentCheckpointIndex = 0;

    int m_movesLeft;
    int m_movesAcquired = 0;
    int m_extraMovesPurchases = 0;
    int m_coinCount = 0;
    int m_checkPointClearedCount = 0;
    int m_movesLeftInFinalCheckPoint = 0;
    int m_birdShotsInCurrentCheckPoint = 0;
    int m_preLevelExtraBirdsUsed = 0;
    int m_adsLevelExtraBirdsUsed = 0;
    int m_pauseMenuOpened = 0;
    double m_startTime;
    double m_endTime = 0;
    BirdType m_firstBird = BirdType::None;
    OrderedMap<BoosterType, int> m_powerUpPurchaseCount;
    OrderedMap<ObjectiveClearedThreshold, int> m_objectiveClearedBaseCounts;
    OrderedMap<ObjectiveClearedThreshold, int> m_objectiveClearedExtraCounts;
    SubscriptionBag m_disposables;
};
