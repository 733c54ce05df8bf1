/*
 * Applies changes to what a player owns on one record. Items pass through the inventory, which
 * hands avatars back to UnlockAvatar by a callback, and gained experience goes on to RewardRules,
 * which may add coin and sun chest bundles. The three buckets carry the state of the draws from
 * one reward to the next, so they have to be kept together with the inventory. Experience must be
 * in the inventory before the sun chest rule runs, since that rule reads the total from there.
 */
#include "economy/rules/PlayerEconomy.h"

#include "engine/reflect/Describe.h"

#include <algorithm>
#include <iterator>

DESCRIBE(PlayerEconomy) {
    FIELDS(inventory, unlockedAvatars, starChest, avatarStarChest, sunChest);
}

PlayerEconomy PlayerEconomy::Seeded(const EconomyParameters& parameters, std::int64_t seed) {
    PlayerEconomy economy;
    // Level and experience come first, so that a starting item of the same kind is applied after
    // them.
    economy.inventory.SetCount(EnumName(ItemType::Progress), ItemIds::SagaLevel, 1);
    economy.inventory.SetCount(EnumName(ItemType::Progress), ItemIds::PlayerXP, 0);
    for (const InventoryItemStacked& item : parameters.startingInventoryItems) {
        economy.inventory.SetCount(item.itemType, item.itemID, item.count);
    }
    economy.inventory.bundles = parameters.initialBundles;
    economy.unlockedAvatars = parameters.initialAvatars;
    // One seed starts all three. From then on each is replaced on its own, by the draws of its own
    // chest.
    economy.starChest = economy.avatarStarChest = economy.sunChest = RewardRandomBucket(seed);
    return economy;
}

void PlayerEconomy::Deposit(const InventoryItemStacked& item, std::int64_t time) {
    inventory.AddItem(item, time, [this](int avatar) { UnlockAvatar(avatar); });
}

bool PlayerEconomy::Withdraw(const InventoryItemStacked& item) {
    return inventory.ConsumeCount(item.itemType, item.itemID, item.count);
}

bool PlayerEconomy::Purchase(const GameParameterDataBase::IngameProduct& product, std::int64_t time) {
    // The price is taken first, so a player who can't pay leaves before anything is granted. The
    // braces go type, count, id.
    if (!Withdraw({product.costItemType, product.costAmount, product.costItemID})) return false;
    Deposit({product.itemType, product.amount, product.itemID}, time);
    return true;
}

bool PlayerEconomy::Claim(std::string_view bundleId, std::int64_t time, const EconomyTuning& tuning) {
    const auto bundle = inventory.ConsumeBundle(bundleId, time, [this](int avatar) { UnlockAvatar(avatar); });
    if (!bundle) return false;
    GrantSunChestsOf(*bundle, tuning);
    return true;
}

// The experience of an opened bundle may earn sun chests, which join the end of the list and are opened in their turn
// when there are still too many. They are taken out all at once, as most of a long list may have to go.
void PlayerEconomy::OpenOldestBundlesPast(std::size_t most, std::int64_t time, const EconomyTuning& tuning) {
    std::vector<InventoryItemBundle>& bundles = inventory.bundles;
    // With `most` 3 and 5 bundles, the first 2 are opened. If their experience adds one chest, the
    // list holds 4 and another round opens 1 more.
    while (bundles.size() > most) {
        const auto past = bundles.begin() + static_cast<std::ptrdiff_t>(bundles.size() - most);
        const std::vector<InventoryItemBundle> oldest(std::make_move_iterator(bundles.begin()),
                                                      std::make_move_iterator(past));
        // Erased before any is opened, because opening may add to this same vector and so
        // invalidate iterators into it.
        bundles.erase(bundles.begin(), past);
        for (const InventoryItemBundle& bundle : oldest) {
            inventory.OpenBundle(bundle, time, [this](int avatar) { UnlockAvatar(avatar); });
            GrantSunChestsOf(bundle, tuning);
        }
    }
}

void PlayerEconomy::GrantSunChestsOf(const InventoryItemBundle& bundle, const EconomyTuning& tuning) {
    for (const InventoryItemStacked& item : bundle.Items) {
        if (item.Is(ItemType::Progress, ItemIds::PlayerXP)) {
            RewardRules::GrantSunChest(inventory, sunChest, item.count, tuning);
        }
    }
}

void PlayerEconomy::UnlockAvatar(int avatar) {
    // Keeps the list free of duplicates, in the order of unlocking.
    if (std::ranges::count(unlockedAvatars, avatar) == 0) unlockedAvatars.push_back(avatar);
}

void PlayerEconomy::GainXp(int xp, const EconomyTuning& tuning) {
    Deposit({ItemType::Progress, xp, ItemIds::PlayerXP}, 0);
    RewardRules::GrantSunChest(inventory, sunChest, xp, tuning);
}

bool PlayerEconomy::CompleteSagaLevel(int level, int xp, const EconomyTuning& tuning) {
    // The stored level is the next one to win: after a win of level 5 it is 6, so winning 5 again
    // stops here.
    if (level < inventory.SagaLevel()) return false;
    // Raised before the rewards, because the star chest leaves out power-ups that are still locked
    // at the stored level.
    inventory.SetCount(EnumName(ItemType::Progress), ItemIds::SagaLevel, level + 1);
    GainXp(xp, tuning);

    if (!RewardRules::IsStarChestLevel(level, tuning.parameters.GetStarChestInterval(level))) return true;
    const bool avatarEarned = tuning.rewards.AvatarForLevel(level) != nullptr;
    RewardRandomBucket& bucket = avatarEarned ? avatarStarChest : starChest;
    RewardRules::UpdateAvatarItemBundleReward(
        RewardRules::GrantStarChest(inventory, bucket, avatarEarned, level, tuning), level, tuning.rewards);
    // The player state has no room for "finished", so it carries the next cycle instead.
    bucket = bucket.Renewed();
    return true;
}
