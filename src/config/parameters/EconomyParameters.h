#pragma once

#include "config/parameters/GameParameterDataBase.h"

class RewardRandomBucket;

// The saga level from which a power-up may be used.
struct PowerupUnlocking {
    DESCRIBED(PowerupUnlocking)

    std::string itemId;
    int level = 0;
};

struct XpRandomRange {
    DESCRIBED(XpRandomRange)

    bool IsEmpty() const { return minValue == 0 && maxValue == 0; }

    int minValue = 0;
    int maxValue = 0;
};

// Where on the way to a sun chest its two coin rewards lie.
struct CoinXpThreshold {
    DESCRIBED(CoinXpThreshold)

    XpRandomRange firstCoinRange;
    XpRandomRange secondCoinRange;
};

// The part of the "GameParameterData" section that decides what a player owns, so the server reads it too.
struct EconomyParameters : GameParameterDataBase {
    DESCRIBED(EconomyParameters, GameParameterDataBase)

    // A power-up that is not listed is always unlocked, at level 0.
    bool IsPowerUpUnlocked(int sagaLevel, std::string_view itemId) const;
    int GetPowerUpUnlockedLevel(std::string_view itemId) const;

    // The list cycles. Without one, both ranges are empty.
    CoinXpThreshold GetCoinXpThreshold(int rewardIndex) const;
    // The experience at which the coins of the current sun chest are granted; 0 for an empty range.
    int FirstCoinXp(const RewardRandomBucket& sunChest) const;
    int SecondCoinXp(const RewardRandomBucket& sunChest) const;

    std::vector<CoinXpThreshold> coinXpThresholds;
    std::vector<PowerupUnlocking> powerupUnlocking;
    std::vector<InventoryItemStacked> startingInventoryItems;
    std::vector<int> initialAvatars;
    int initialAvatarId = 1;
    std::vector<InventoryItemBundle> initialBundles;
};
