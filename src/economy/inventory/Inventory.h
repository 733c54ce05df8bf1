/*
 * Holds the player's items and gives other code three ways in: reads that return counts or copies,
 * Apply... calls that go through the operation manager, and direct edits that change the list at
 * once. Init has to load the list before the reads mean anything, and BeforeReset must come ahead
 * of Reset or unsaved changes are lost. The static analytics senders need no instance, so the life
 * system reports its spending through them too.
 */
#pragma once

#include "backend/operations/IInventory.h"
#include "backend/operations/OperationResult.h"
#include "core/services/IInitializable.h"
#include "economy/inventory/InventoryBase.h"
#include "economy/rules/InventoryItemList.h"
#include "engine/async/Subject.h"
#include "engine/inject/Inject.h"

class ClientOperationManager;
class GameEvent;
class InternalMailbox;
class MetaGameParameters;
class ShopConfig;
class UserPrefs;
namespace PaddockMeta {
class PlayerProfile;
}

// The player's items and unclaimed bundles, saved at the end of each frame that changed them. Features change it with
// the Apply... calls, which queue a client operation; the operations come back to AddItem, ConsumeCount and
// ClaimBundle.
class Inventory : public InventoryBase, public IInventory, public IInitializable {
    DESCRIBED(Inventory, DisposableDataAsset)

public:
    struct ItemTypeToGameEvent {
        DESCRIBED(ItemTypeToGameEvent)

        ItemType itemType = ItemType::Currency;
        // Must be set in every entry, as the raising code calls it directly.
        Ref<GameEvent> gameEvent;
    };

    // Where a bundle came from, in the words of the analytics.
    struct BundleActions {
        std::string action;
        // Detail below the action, such as the shop product or the reward tier. It is empty for
        // some sources.
        std::string subAction;
    };

    // Currency for an id that is not in the table.
    static ItemType GetItemTypeFromId(std::string_view itemId);
    static std::optional<ItemType> TryGetItemTypeFromId(std::string_view itemId);
    // The amount as the player sees it: a number, a duration, or the words for a new avatar.
    static std::string GetItemCountText(ItemType type, std::string_view itemId, int amount);
    static std::string GetItemCountText(const InventoryItemStacked& item);

    // True from the start of Init until Reset, so it already holds while Load runs.
    bool IsInit() const override { return m_isInit; }
    void Init(Delegate<void(const TypeInfo&)> onDone) override;
    void BeforeReset() override;
    void Reset() override;
    void Save();

    // False when the stored inventory could not be read.
    bool IsLocalStateValid() const { return m_isLocalStateValid; }
    // Edits made through this reference are not marked for saving and send no events. Changes that
    // need either should use the methods below.
    InventoryItemList& InventoryItems() { return m_inventory; }
    // Emits after ReplaceInventory has swapped the lists and before the item events go out.
    Observable<> InventoryReplacedAsObservable() const { return m_inventoryReplacedSubject; }

    // -1 when it is not held.
    int GetItemCount(ItemType type, std::string_view itemId) const override;
    template <NamedEnum Id>
    int GetItemCount(ItemType type, Id id) const {
        // The enumerator's name serves as the item id, so renaming an enumerator changes which
        // item is looked up.
        return GetItemCount(type, EnumName(id));
    }
    int GetItemCountInBundles(BundleSourceType source, ItemType type, std::string_view itemId) const override;
    template <NamedEnum Id>
    int GetItemCountInBundles(BundleSourceType source, ItemType type, Id id) const {
        return GetItemCountInBundles(source, type, EnumName(id));
    }
    int GetCoins() const override;
    // Paid coins are counted under an item id of their own. The life refill purchase reports them
    // as spent first.
    int GetPaidCoins() const override;
    int GetProgressCount(ProgressItemID id) const;
    int GetPlayerXp() const override { return GetProgressCount(ProgressItemID::PlayerXP); }
    int GetSagaLevel() const override { return m_inventory.SagaLevel(); }
    int GetPowerUpCount(PowerUpItemID id) const override;
    std::optional<InventoryItemStacked> GetTimedItem(std::string_view itemId) const;
    std::optional<InventoryItemStacked> GetTimedItem(TimedItemID id) const { return GetTimedItem(EnumName(id)); }
    bool HasPreLevelExtraBird() const;

    // These give copies, which stay sound when the server's inventory arrives.
    std::optional<InventoryItemBundle> GetBundle(BundleSourceType source) const override;
    std::optional<InventoryItemBundle> GetBundle(std::string_view bundleId) const override;
    // Empty when no bundle has the source.
    std::vector<InventoryItemBundle> GetBundles(BundleSourceType source) const;
    bool HasBundle(BundleSourceType source) const override;

    // A negative amount withdraws.
    ClientOperations::OperationResult ApplyInventoryOperation(ItemType type, int amount, const std::string& itemId);
    ClientOperations::OperationResult ApplyInventoryPurchaseOperation(const std::string& productId);
    ClientOperations::OperationResult ApplyClaimBundleOperation(const std::string& bundleId);

    // Edits the list at once. A feature that calls this directly passes by the operation manager,
    // so the change has no client operation behind it.
    int AddItem(ItemType type, const std::string& itemId, int count) override;
    bool ConsumeCount(ItemType type, std::string_view itemId, int count) override;
    // Here count is the new total and not a difference.
    void SetItemCount(ItemType type, std::string_view itemId, int count) override;
    template <NamedEnum Id>
    void SetItemCount(ItemType type, Id id, int count) {
        SetItemCount(type, EnumName(id), count);
    }
    // The reference lasts until the next change.
    InventoryItemBundle& AddBundle(BundleSourceType source, std::string bundleId, std::string sourceData,
                                   std::string message, std::vector<InventoryItemStacked> items);
    // Goes to the player profile and not to the item list. An avatar that is already unlocked is
    // left as it is.
    void AddAvatar(int avatar, bool unlockNow);
    bool ClaimBundle(const std::string& bundleId) override;
    void ReplaceInventory(std::vector<InventoryItemStacked> items, std::vector<InventoryItemBundle> bundles,
                          std::vector<InventoryItemStacked> timedItems) override;

    void SendItemChangedEvent(ItemType type);
    void RaiseAllItemChangedEvents();

    // Sub-actions that are empty are left out of "currency_use".
    static void SendCurrencyUseAnalytics(int coinsUsed, int paidCoinsUsed, int itemAmount, const std::string& currency,
                                         const std::string& action, const std::string& subAction1 = {},
                                         const std::string& subAction2 = {});
    static void SendCurrencyGainAnalytics(int freeAmount, int paidAmount, const std::string& currency,
                                          const std::string& action, const std::string& subAction1,
                                          const std::string& subAction2);
    static void SendItemGainAnalytics(const std::string& item, int amount, const std::string& action,
                                      const std::string& subAction1, const std::string& subAction2);
    static void SendSunGainAnalytics(int amount, bool sunChestOpen, const std::string& action);
    // Fills in whether the sun chest is open by comparing the player's XP with the configured
    // threshold.
    void SendSunGainAnalytics(int amount, const std::string& action) const;
    void ReportSunGain(int amount, bool sunChestOpen, const std::string& action) const override {
        SendSunGainAnalytics(amount, sunChestOpen, action);
    }
    static BundleActions AssignActionsFromBundle(const InventoryItemBundle& bundle);
    static std::string GetItemAnalyticName(ItemType type, const std::string& itemId, int amount);

private:
    void OnDisable() override;
    void Load();
    void Seed();
    void MarkForSaving();
    InventoryItemList::AvatarSink AvatarUnlocker();
    void SendClaimAnalytics(const InventoryItemBundle& bundle) const;

    InventoryItemList m_inventory;
    // Event assets by item type. A type may have none, and SendItemChangedEvent raises the first
    // match.
    std::vector<ItemTypeToGameEvent> ItemChangedEvents;
    Subject<> m_inventoryReplacedSubject;
    Inject<ClientOperationManager> m_operationManager;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<UserPrefs> m_userPrefs;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<InternalMailbox> m_mailbox;
    Inject<ShopConfig> m_shopConfig;
    // Active while a save is waiting. MarkForSaving checks it so that further changes do not
    // subscribe again.
    SubscriptionSlot m_pendingSave;
    // Set by changes and cleared once the list is handed to the prefs, so that Save can return
    // early when there is nothing to write.
    bool m_needToSave = false;
    // Starts false and turns true once Load has read the stored text. A new player's missing entry
    // counts as readable.
    bool m_isLocalStateValid = false;
    // Cleared by Reset, after which the next Init loads again.
    bool m_isInit = false;
};
