/*
 * Describes the chest contents to the reflection layer and finds the avatar that belongs to a
 * level.
 */
#include "config/parameters/RewardConfigData.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

DESCRIBE(RewardBucket) {
    FIELDS(firstCoin, secondCoin, items);
}

DESCRIBE(AvatarReward) {
    FIELDS(avatar, level);
}

DESCRIBE(RandomReward) {
    FIELDS(Weight, Item);
}

DESCRIBE(SLTRewardConfig) {
    FIELDS(Avatars, Items);
}

DESCRIBE(RewardConfigData) {
    FIELDS(StarChestRewards, AvatarStarChestRewards, SunChestRewards, LevelWinVideoAdChestRewards,
           LevelLossVideoAdChestRewards, Avatars, FacebookRewards, SltRewards);
}

const AvatarReward* RewardConfigData::AvatarForLevel(int level) const {
    // The level must match exactly: an entry for level 20 is not found for 21. Of two entries for
    // one level, the first counts.
    const auto found = std::ranges::find(Avatars, level, &AvatarReward::level);
    return found == Avatars.end() ? nullptr : &*found;
}
