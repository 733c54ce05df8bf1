#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/items/InventoryItems.h"
#include "engine/reflect/Enum.h"

// The player's items and bundles, as the client operations change them and the backend and the analytics read them.
class IInventory {
public:
    virtual ~IInventory() = default;

    virtual int GetCoins() const = 0;
    virtual int GetPaidCoins() const = 0;
    // -1 when it is not held.
    virtual int GetItemCount(ItemType type, std::string_view itemId) const = 0;
    template <NamedEnum Id>
    int GetItemCount(ItemType type, Id id) const {
        return GetItemCount(type, EnumName(id));
    }
    virtual int GetItemCountInBundles(BundleSourceType source, ItemType type, std::string_view itemId) const = 0;
    template <NamedEnum Id>
    int GetItemCountInBundles(BundleSourceType source, ItemType type, Id id) const {
        return GetItemCountInBundles(source, type, EnumName(id));
    }
    virtual int GetPowerUpCount(PowerUpItemID id) const = 0;
    virtual int GetPlayerXp() const = 0;
    virtual int GetSagaLevel() const = 0;

    // These give copies, which stay sound when the server's inventory arrives.
    virtual std::optional<InventoryItemBundle> GetBundle(BundleSourceType source) const = 0;
    virtual std::optional<InventoryItemBundle> GetBundle(std::string_view bundleId) const = 0;
    virtual bool HasBundle(BundleSourceType source) const = 0;

    virtual int AddItem(ItemType type, const std::string& itemId, int count) = 0;
    virtual bool ConsumeCount(ItemType type, std::string_view itemId, int count) = 0;
    virtual void SetItemCount(ItemType type, std::string_view itemId, int count) = 0;
    virtual bool ClaimBundle(const std::string& bundleId) = 0;
    virtual void ReplaceInventory(std::vector<InventoryItemStacked> items, std::vector<InventoryItemBundle> bundles,
                                  std::vector<InventoryItemStacked> timedItems) = 0;

    // The analytics of experience gained from one source, with whether the sun chest was full by then.
    virtual void ReportSunGain(int amount, bool sunChestOpen, const std::string& action) const = 0;
};
