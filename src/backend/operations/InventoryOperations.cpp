/*
 * Applies the inventory operations to the local state and lists the fields that describe each of
 * them. Apply reaches the inventory, the rewards or the brewer through IPlayerDataProvider and
 * reports whether it worked. Whatever must be looked up or paid is settled before anything is
 * granted, so a failure there grants nothing. Rewards for video ads and for the like are created
 * as bundles, and claiming a bundle is an operation of its own.
 */
#include "backend/operations/InventoryOperations.h"

#include "backend/operations/IBrewerManager.h"
#include "backend/operations/IInventory.h"
#include "backend/operations/IPlayerDataProvider.h"
#include "backend/operations/IRewardManager.h"
#include "config/parameters/MetaGameParameters.h"
#include "config/parameters/RewardConfigData.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"

namespace ClientOperations {

DESCRIBE(InventoryWithdrawOperation) {
    FIELDS(itemId, amount, itemType);
}

OperationResult InventoryWithdrawOperation::Apply(IPlayerDataProvider& player) {
    return SucceedIf(player.Inventory().ConsumeCount(itemType, itemId, amount));
}

DESCRIBE(InventoryDepositOperation) {
    FIELDS(itemId, amount, itemType);
}

OperationResult InventoryDepositOperation::Apply(IPlayerDataProvider& player) {
    player.Inventory().AddItem(itemType, itemId, amount);
    return OperationResult::Succeed;
}

DESCRIBE(InventoryPurchaseOperation) {
    FIELDS(productId);
}

OperationResult InventoryPurchaseOperation::Apply(IPlayerDataProvider& player) {
    const auto* product = player.MetaGameParameters().Data().GetIngameProduct(productId);
    // The order matters: an unknown product is caught before its cost is read, and the cost is
    // taken before the item is added. At a price of 100 with 60 held, ConsumeCount refuses and
    // nothing is added.
    if (!product || !player.Inventory().ConsumeCount(product->costItemType, product->costItemID, product->costAmount)) {
        return OperationResult::Fail;
    }
    player.Inventory().AddItem(product->itemType, product->itemID, product->amount);
    return OperationResult::Succeed;
}

DESCRIBE(InventoryRefundOperation) {
    FIELDS(itemType, itemId);
}

OperationResult InventoryRefundOperation::Apply(IPlayerDataProvider& player) {
    // GetItemCount gives -1 for an item that is not held, so the test must be for more than 0; a
    // test for non-zero would let -1 pass.
    return SucceedIf(player.Inventory().GetItemCount(itemType, itemId) > 0);
}

DESCRIBE(ClaimItemBundleOperation) {
    FIELDS(bundleId);
}

OperationResult ClaimItemBundleOperation::Apply(IPlayerDataProvider& player) {
    // The bundle is copied out before ClaimBundle changes the inventory, because its items are
    // read afterwards.
    const std::optional<InventoryItemBundle> bundle = player.Inventory().GetBundle(bundleId);
    if (!bundle || !player.Inventory().ClaimBundle(bundleId)) return OperationResult::Fail;

    for (const InventoryItemStacked& item : bundle->Items) {
        // GrantSunChestReward must come after the gain has been added, hence after the claim. A
        // bundle of 40 PlayerXP and some coins leads to one call, with 40.
        if (item.Is(ItemType::Progress, ItemIds::PlayerXP)) player.RewardManager().GrantSunChestReward(item.count);
    }
    return OperationResult::Succeed;
}

DESCRIBE(VideoRewardOperation) {
    FIELDS(chestType, rewardIndex);
}

OperationResult VideoRewardOperation::Apply(IPlayerDataProvider& player) {
    IRewardManager& rewards = player.RewardManager();
    const RewardBucket* bucket = nullptr;
    // An unknown chestType matches neither test, leaves the bucket null and ends in Fail.
    if (chestType == WinChest) bucket = rewards.GetWinVideoAdChestRewardByIndex(rewardIndex);
    if (chestType == LoseChest) bucket = rewards.GetLoseVideoAdChestRewardByIndex(rewardIndex);
    if (!bucket || bucket->items.empty()) return OperationResult::Fail;

    // The bucket points into the configuration, but CreateItemBundle takes the items by value, so
    // the bundle gets its own copy.
    rewards.CreateItemBundle(BundleSourceType::VideoAdReward, BundleId(), "ad_chest", {}, bucket->items);
    return OperationResult::Succeed;
}

std::string VideoRewardOperation::BundleId() const {
    // A lose chest with index 2 gives LOSE_CHEST_2. Any other type gets the win form, but Apply
    // fails for an unknown type before it asks for an id.
    return Format(chestType == LoseChest ? "LOSE_CHEST_{0}" : "WIN_CHEST_{0}", rewardIndex);
}

DESCRIBE(ClaimBrewerRewardOperation) {
    FIELDS(rewardId);
}

OperationResult ClaimBrewerRewardOperation::Apply(IPlayerDataProvider& player) {
    // The local effect does not depend on rewardId, which is only described.
    player.BrewerManager().ConsumeBrewerBonus();
    return OperationResult::Succeed;
}

DESCRIBE(FreeShopProductClaimOperation) {
    FIELDS(productId);
}

DESCRIBE(FacebookLikeReward) {
    FIELDS(rewardType);
}

OperationResult FacebookLikeReward::Apply(IPlayerDataProvider& player) {
    const std::vector<InventoryItemStacked>* items = player.RewardManager().GetFacebookRewardFromRewardConfig();
    if (!items) {
        Debug::Log("------------ null list-----------------------");
        return OperationResult::Fail;
    }
    player.RewardManager().CreateItemBundle(BundleSourceType::OneTimeReward, "onetimereward-FacebookLike", rewardType,
                                            {}, *items);
    return OperationResult::Succeed;
}

DESCRIBE(CheatOperation) {
    // Each field is named by hand, as the described names begin in lower case and the members in
    // upper case.
    type.Field("items", &Self::Items).Field("timedItems", &Self::TimedItems).Field("bundles", &Self::Bundles);
}

} // namespace ClientOperations

DESCRIBE(InventoryItemOperation) {
    type.Field("type", &Self::ItemType).Field("id", &Self::itemID);
    FIELDS(amount);
}
