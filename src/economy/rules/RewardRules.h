#pragma once

#include "config/parameters/EconomyParameters.h"
#include "config/parameters/RewardConfigData.h"
#include "config/parameters/RewardRandomBucket.h"
#include "economy/rules/InventoryItemList.h"

// The two sections of the app configuration that the rules go by.
struct EconomyTuning {
    const EconomyParameters& parameters;
    const RewardConfigData& rewards;
};

// Which bundles progress grants. The game applies these at once and the server repeats them, so both must agree.
namespace RewardRules {

// With an interval of 0, only level 0 has one.
bool IsStarChestLevel(int level, int interval);

// Draws from `bucket`, which is the avatar chest's when `avatarEarned`. Null when the draw holds nothing.
InventoryItemBundle* GrantStarChest(InventoryItemList& items, RewardRandomBucket& bucket, bool avatarEarned, int level,
                                    const EconomyTuning& tuning);
// Adds the avatar of that level, if it has one.
void UpdateAvatarItemBundleReward(InventoryItemBundle* bundle, int level, const RewardConfigData& rewards);

// To be called once the gain has been added: grants the coins and the chests that it passed, and takes the chests'
// price off the experience. True when it drew from `bucket`.
bool GrantSunChest(InventoryItemList& items, RewardRandomBucket& bucket, int xpGained, const EconomyTuning& tuning);

// -1 for an empty list. The seed must not be 0.
int RandomBucketIndex(const std::vector<RewardBucket>& buckets, std::int64_t seed);
// Null outside the list.
const RewardBucket* BucketAt(const std::vector<RewardBucket>& buckets, int index);
// Null when no entry has any weight.
const InventoryItemStacked* RandomItem(const std::vector<RandomReward>& table, std::int64_t seed);

} // namespace RewardRules
