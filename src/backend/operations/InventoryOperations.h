/*
 * Defines the operations on what the player holds: items withdrawn, deposited, bought or handed
 * back, bundles claimed and rewards granted. Each operation gives its wire name to OperationBase
 * and keeps its data in public fields, whose defaults let it be built empty and filled in later.
 * Those with a local effect or check override Apply; FreeShopProductClaimOperation and
 * CheatOperation do not. VideoRewardOperation and FacebookLikeReward create bundles, while
 * ClaimItemBundleOperation claims one by its id.
 */
#pragma once

#include "backend/operations/OperationBase.h"
#include "backend/operations/VideoAdChestType.h"
#include "config/items/InventoryItems.h"
#include "config/items/ItemType.h"

#include <vector>

namespace ClientOperations {

// Fails when too few are held.
struct InventoryWithdrawOperation : OperationBase {
    DESCRIBED(InventoryWithdrawOperation, OperationBase)

    explicit InventoryWithdrawOperation(ItemType itemType = {}, int amount = 0, std::string itemId = {})
        : OperationBase("InventoryWithdraw"), itemId(std::move(itemId)), amount(amount), itemType(itemType) {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    // The constructor takes the type first, but members are initialised in the order declared
    // here, which its initialiser list follows.
    std::string itemId;
    int amount;
    ItemType itemType;
};

// Has the same three fields as a withdrawal: the direction lies in the kind of operation, not in
// the sign of the amount.
struct InventoryDepositOperation : OperationBase {
    DESCRIBED(InventoryDepositOperation, OperationBase)

    explicit InventoryDepositOperation(ItemType itemType = {}, int amount = 0, std::string itemId = {})
        : OperationBase("InventoryDeposit"), itemId(std::move(itemId)), amount(amount), itemType(itemType) {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    std::string itemId;
    int amount;
    ItemType itemType;
};

// Buys an in-game product of the meta game parameters. Fails when it is unknown or too dear.
struct InventoryPurchaseOperation : OperationBase {
    DESCRIBED(InventoryPurchaseOperation, OperationBase)

    explicit InventoryPurchaseOperation(std::string productId = {})
        : OperationBase("InventoryPurchase"), productId(std::move(productId)) {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    // Price and contents are not stored: Apply looks them up by this id, so those configured at
    // that moment count.
    std::string productId;
};

// Hands an unused item back. Only the server makes the change; here it must merely be held.
struct InventoryRefundOperation : OperationBase {
    DESCRIBED(InventoryRefundOperation, OperationBase)

    explicit InventoryRefundOperation(ItemType itemType = {}, std::string itemId = {})
        : OperationBase("InventoryRefund"), itemType(itemType), itemId(std::move(itemId)) {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    // There is no amount, as Apply asks only that at least one is held.
    ItemType itemType;
    std::string itemId;
};

// Fails when no bundle has the id or the inventory refuses the claim. Experience in the bundle
// also counts towards the sun chest.
struct ClaimItemBundleOperation : OperationBase {
    DESCRIBED(ClaimItemBundleOperation, OperationBase)

    explicit ClaimItemBundleOperation(std::string bundleId = {})
        : OperationBase("ClaimBundle"), bundleId(std::move(bundleId)) {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    std::string bundleId;
};

// Grants a video-ad chest's reward as a bundle.
struct VideoRewardOperation : OperationBase {
    DESCRIBED(VideoRewardOperation, OperationBase)

    static constexpr const char* WinChest = "WIN_CHEST";
    // BundleId spells out both prefixes again in its format strings, so a change to either
    // constant must be made there too.
    static constexpr const char* LoseChest = "LOSE_CHEST";

    // Any type but Lose becomes WinChest. The choice is kept as text, which is what Apply
    // compares.
    explicit VideoRewardOperation(VideoAdChestType type = {}, int rewardIndex = 0)
        : OperationBase("VideoReward"),
          chestType(type == VideoAdChestType::Lose ? LoseChest : WinChest),
          rewardIndex(rewardIndex) {}
    OperationResult Apply(IPlayerDataProvider& player) override;
    // Depends on nothing but the two fields, so the id of the bundle that Apply creates can be
    // worked out at any time: a win chest with index 1 gives WIN_CHEST_1.
    std::string BundleId() const;

    std::string chestType;
    int rewardIndex;
};

struct ClaimBrewerRewardOperation : OperationBase {
    DESCRIBED(ClaimBrewerRewardOperation, OperationBase)

    explicit ClaimBrewerRewardOperation(std::string rewardId = {})
        : OperationBase("ClaimBrewerReward"), rewardId(std::move(rewardId)) {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    std::string rewardId;
};

// The server answers with the product as a bundle.
struct FreeShopProductClaimOperation : OperationBase {
    DESCRIBED(FreeShopProductClaimOperation, OperationBase)

    explicit FreeShopProductClaimOperation(std::string productId = {})
        : OperationBase("ClaimFreeShopProduct"), productId(std::move(productId)) {}

    std::string productId;
};

// The one-time reward for following the game on a social network.
struct FacebookLikeReward : OperationBase {
    DESCRIBED(FacebookLikeReward, OperationBase)

    FacebookLikeReward() : OperationBase("OneTimeReward") {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    // Apply passes this on as the bundle's source data; the bundle's id is a fixed text of its own
    // and does not follow a change here.
    std::string rewardType = "FacebookLike";
};

struct CheatOperation : OperationBase {
    DESCRIBED(CheatOperation, OperationBase)

    CheatOperation() : OperationBase("Cheat") {}

    // Being optional, each list can be left unset, which differs from being set but empty.
    std::optional<std::vector<InventoryItemStacked>> Items;
    std::optional<std::vector<InventoryItemStacked>> TimedItems;
    std::optional<std::vector<InventoryItemBundle>> Bundles;
};

} // namespace ClientOperations

// An amount of one item. Not itself an operation.
struct InventoryItemOperation {
    DESCRIBED(InventoryItemOperation)

    bool Contains(const InventoryItemOperation& other) const {
        // The amount is left out, so 5 and 3 of the same item contain each other. ItemType here is
        // the field, which hides the type of that name; hence the :: in its declaration.
        return ItemType == other.ItemType && itemID == other.itemID;
    }

    ::ItemType ItemType{};
    std::string itemID;
    int amount = 0;
};
