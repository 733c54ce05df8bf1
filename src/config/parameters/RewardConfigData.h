#pragma once

#include "config/items/InventoryItems.h"

// What one chest holds. Only the sun chest uses the two coin amounts, which are granted on the way to it.
struct RewardBucket {
    DESCRIBED(RewardBucket)

    int firstCoin = 0;
    int secondCoin = 0;
    std::vector<InventoryItemStacked> items = {};
};

// An avatar that is added to the star chest of a level.
struct AvatarReward {
    DESCRIBED(AvatarReward)

    int avatar = 0;
    int level = 0;
};

// An entry of a weighted table.
struct RandomReward {
    DESCRIBED(RandomReward)

    int Weight = 0;
    InventoryItemStacked Item = {};
};

struct SLTRewardConfig {
    DESCRIBED(SLTRewardConfig)

    std::vector<int> Avatars;
    std::vector<RewardBucket> Items;
};

// What the chests give.
struct RewardConfigData {
    DESCRIBED(RewardConfigData)

    // Null for a level that grants none.
    const AvatarReward* AvatarForLevel(int level) const;

    std::vector<RewardBucket> StarChestRewards;
    std::vector<RewardBucket> AvatarStarChestRewards;
    std::vector<RewardBucket> SunChestRewards;
    std::vector<RewardBucket> LevelWinVideoAdChestRewards;
    std::vector<RewardBucket> LevelLossVideoAdChestRewards;
    std::vector<AvatarReward> Avatars;
    std::vector<RewardBucket> FacebookRewards;
    SLTRewardConfig SltRewards;
};
