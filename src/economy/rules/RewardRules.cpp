/*
 * Turns progress into bundles. A star chest is drawn when the caller asks for one, while coins and
 * sun chests follow from the experience total passing a threshold. Both kinds of chest end in
 * GrantItemBundleReward, which copies the drawn items, drops locked power-ups and scales the
 * counts. The caller's bucket is the memory between draws and is replaced here, so game and server
 * have to make the same calls in the same order.
 */
#include "economy/rules/RewardRules.h"

#include "core/util/random/GameRandom.h"

#include <algorithm>

namespace RewardRules {
namespace {

// A stored index may come from a longer list.
const RewardBucket* NearestBucket(const std::vector<RewardBucket>& buckets, int index) {
    // In a list of 3, index 7 becomes 2 and index -4 becomes 0. For an empty list the upper bound
    // is -1, which BucketAt answers with null.
    return BucketAt(buckets, std::min(std::max(index, 0), static_cast<int>(buckets.size()) - 1));
}

const RewardBucket* Draw(RewardRandomBucket& bucket, const std::vector<RewardBucket>& buckets) {
    // The new state is written back to the caller's bucket before the index is read, so the bucket
    // goes on naming the drawn entry. GrantCoins relies on that.
    bucket = bucket.Renewed().Next(static_cast<int>(buckets.size()));
    return NearestBucket(buckets, bucket.RewardIndex());
}

void AdjustAmountsForItems(std::vector<InventoryItemStacked>& items, int multiplier) {
    for (InventoryItemStacked& item : items) {
        item.count *= multiplier;
    }
}

InventoryItemBundle* GrantItemBundleReward(InventoryItemList& items, const RewardBucket* drawn,
                                           InventoryItemBundle bundle, int multiplier,
                                           const EconomyParameters& parameters) {
    if (!drawn || drawn->items.empty()) return nullptr;
    // A copy, so that filtering and scaling leave the configured bucket as it is.
    bundle.Items = drawn->items;
    std::erase_if(bundle.Items, [&](const InventoryItemStacked& item) {
        return item.GetItemType() == ItemType::PowerUp && !parameters.IsPowerUpUnlocked(items.SagaLevel(), item.itemID);
    });
    // Scaled after the filter, on the items that remain.
    AdjustAmountsForItems(bundle.Items, multiplier);
    return &items.AddBundle(std::move(bundle));
}

void GrantCoins(InventoryItemList& items, const RewardRandomBucket& bucket, int xp, int xpGained,
                const EconomyTuning& tuning) {
    // Nothing is drawn here: the entry that the bucket already names sets the coins due on the way
    // to the next chest.
    const RewardBucket* current = NearestBucket(tuning.rewards.SunChestRewards, bucket.RewardIndex());
    if (!current) return;
    const auto grant = [&](int threshold, int coins, const char* id, BundleSourceType source) {
        // Grants only when this gain passed the threshold. With a threshold of 50 and a total of
        // 60, a gain of 20 started from 40 and earns the coins, but a gain of 5 started from 55
        // and doesn't.
        if (xp < threshold || xp - xpGained >= threshold || coins < 1) return;
        items.AddBundle(
            {.Id = id, .Source = source, .Items = {{ItemType::Currency, coins, ItemIds::CurrencyHardCoin}}});
    };
    grant(tuning.parameters.FirstCoinXp(bucket), current->firstCoin, ItemIds::FirstCoinRewardID,
          BundleSourceType::FirstCoin);
    grant(tuning.parameters.SecondCoinXp(bucket), current->secondCoin, ItemIds::SecondCoinRewardID,
          BundleSourceType::SecondCoin);
}

bool GrantSunChestRewardInternal(InventoryItemList& items, RewardRandomBucket& bucket, int xpGained,
                                 const EconomyTuning& tuning) {
    const int xp = items.CountOf(ItemType::Progress, ItemIds::PlayerXP);
    bucket = bucket.Renewed();
    // Must come before the chest: the price would lower the total that the thresholds are compared
    // with, and the draw would change the entry that sets the coins.
    GrantCoins(items, bucket, xp, xpGained, tuning);
    // False means that no chest was drawn. Coins may have been granted all the same, and the
    // bucket has been renewed.
    if (xp < tuning.parameters.chestXpThreshold) return false;

    items.SetCount(EnumName(ItemType::Progress), ItemIds::PlayerXP, xp - tuning.parameters.chestXpThreshold);
    GrantItemBundleReward(items, Draw(bucket, tuning.rewards.SunChestRewards),
                          {.Id = ItemIds::SunChestRewardID, .Source = BundleSourceType::SunChest}, 1,
                          tuning.parameters);
    return true;
}

} // namespace

bool IsStarChestLevel(int level, int interval) {
    // The test for 0 avoids a remainder by zero. With an interval of 5, level 10 has a chest and
    // level 12 doesn't.
    return (interval == 0 ? level : level % interval) == 0;
}

InventoryItemBundle* GrantStarChest(InventoryItemList& items, RewardRandomBucket& bucket, bool avatarEarned, int level,
                                    const EconomyTuning& tuning) {
    const auto& buckets = avatarEarned ? tuning.rewards.AvatarStarChestRewards : tuning.rewards.StarChestRewards;
    return GrantItemBundleReward(
        items, Draw(bucket, buckets),
        {.Id = ItemIds::StarChestRewardID + std::to_string(level), .Source = BundleSourceType::StarChest},
        tuning.parameters.GetStarChestRewardMultiplier(level), tuning.parameters);
}

void UpdateAvatarItemBundleReward(InventoryItemBundle* bundle, int level, const RewardConfigData& rewards) {
    const AvatarReward* reward = rewards.AvatarForLevel(level);
    // Added after GrantStarChest has applied its multiplier, so the avatar isn't multiplied.
    if (bundle && reward) bundle->Items.push_back(InventoryItemStacked::CreateAvatar(reward->avatar));
}

bool GrantSunChest(InventoryItemList& items, RewardRandomBucket& bucket, int xpGained, const EconomyTuning& tuning) {
    // With a price of 100, a total of 130 after a gain of 60 leaves 30. The second pass then sees
    // a start of 30 - 60 = -30, so a coin threshold of 20 counts as passed as well.
    if (!GrantSunChestRewardInternal(items, bucket, xpGained, tuning)) return false;
    // What is left over may already reach into the next chest.
    GrantSunChestRewardInternal(items, bucket, xpGained, tuning);
    return true;
}

int RandomBucketIndex(const std::vector<RewardBucket>& buckets, std::int64_t seed) {
    return buckets.empty() ? -1 : GameRandom(seed).NextInt() % static_cast<int>(buckets.size());
}

const RewardBucket* BucketAt(const std::vector<RewardBucket>& buckets, int index) {
    // Points into the caller's list, so it holds only as long as that list is unchanged.
    return index >= 0 && index < std::ssize(buckets) ? &buckets[static_cast<std::size_t>(index)] : nullptr;
}

const InventoryItemStacked* RandomItem(const std::vector<RandomReward>& table, std::int64_t seed) {
    std::int64_t total = 0;
    for (const RandomReward& entry : table) {
        total += entry.Weight;
    }
    // 0 isn't a usable seed, so 1 takes its place.
    std::int64_t drawn = GameRandom(seed == 0 ? 1 : seed).NextInt();
    if (total != 0) drawn %= total;
    for (const RandomReward& entry : table) {
        // Walks the weights until the draw falls inside one. With weights 2 and 3, a draw of 7
        // becomes 2, which is past the first entry; less 2 it is 0, which lies in the second.
        if (drawn < entry.Weight) return &entry.Item;
        drawn -= entry.Weight;
    }
    return nullptr;
}

} // namespace RewardRules
