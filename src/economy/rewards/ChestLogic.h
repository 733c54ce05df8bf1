#pragma once

#include "config/parameters/GameParameterDataBase.h"
#include "config/parameters/RewardRandomBucket.h"

enum class LevelDifficultyTag;
struct RewardBucketResponse;

class IChestManager {
public:
    virtual ~IChestManager() = default;
    // Whether winning the current level would fill the chest.
    virtual bool HasPotentialChestReward() const = 0;
};

// Keeps a chest's seeded draw.
class IRewardProgress {
public:
    virtual ~IRewardProgress() = default;
    virtual RewardRandomBucket GetRewardProgress() = 0;
    virtual void SetRewardProgress(const RewardRandomBucket& bucket) = 0;
    virtual void SetData(const RewardBucketResponse& response) = 0;
};

class IStarChest {
public:
    virtual ~IStarChest() = default;
    virtual bool WelcomeStarChestFlowActive() const = 0;
    virtual int CurrentSagaLevel() const = 0;
    virtual bool WelcomeChestAvailable() const = 0;
    virtual const std::vector<GameParameterDataBase::ChapterConfig>& ChapterConfigs() const = 0;
};

class ISunChest {
public:
    virtual ~ISunChest() = default;
    virtual int PlayerXP() const = 0;
    virtual LevelDifficultyTag LevelTag() const = 0;
    virtual int ChestXPThreshold() const = 0;
    virtual int PlayerXpFromSagaLevelComplete() const = 0;
    virtual int PlayerXpFromSagaHardLevelComplete() const = 0;
    virtual int PlayerXpFromSagaExtremeLevelComplete() const = 0;
    virtual int WinStreakRewardForLevel() const = 0;
    virtual int LastXpLevelComplete() const = 0;
    virtual int LastXpGainMovesLeft() const = 0;
    virtual int LastXpGainDifficulty() const = 0;
    virtual int GetFirstCoinXpThreshold() = 0;
    virtual int GetSecondCoinXpThreshold() = 0;
};

// Arithmetic over the data of a provider, which must outlive it.
template <class Provider>
class Logic {
public:
    explicit Logic(const Provider& provider) : m_provider(provider) {}

protected:
    const Provider& m_provider;
};

// One star for each level won, and a chest for each interval of stars.
class StarChestLogic : public Logic<IStarChest> {
public:
    using Logic::Logic;

    int CurrentStarAmount() const;
    // 1 while the welcome chest waits.
    int GetStarChestInterval(int level) const;
    int GetStarChestIntervalFromConfig(int level) const;
    bool HasPotentialReward() const;
};

class SunChestLogic : public Logic<ISunChest> {
public:
    using Logic::Logic;

    // Experience from moves left is not counted.
    bool HasPotentialChestReward() const;
    static bool CompareXP(int previousXp, int currentXp, int threshold) {
        return currentXp >= threshold && previousXp < threshold;
    }
};
