#pragma once

#include "config/items/InventoryItems.h"

#include <cstdint>
#include <functional>

class Json;

// A player's items and unclaimed bundles, and the rules for changing them. The game and the server share it. Times are
// milliseconds on the server clock. A pointer that it gives out lasts until the next change.
class InventoryItemList {
    DESCRIBED(InventoryItemList)

public:
    // Avatars are not kept as items: adding one calls this.
    using AvatarSink = std::function<void(int avatar)>;

    // The save file's form, which names the members differently from the wire. Reading throws JsonError.
    static InventoryItemList FromStoredJson(const Json& json);
    Json ToStoredJson() const;

    InventoryItemStacked* GetItem(std::string_view typeName, std::string_view id, bool create);
    const InventoryItemStacked* FindItem(std::string_view typeName, std::string_view id) const;
    // -1 when it is not held.
    int GetItemCount(std::string_view typeName, std::string_view id) const;
    // 0 when it is not held.
    int CountOf(ItemType type, std::string_view id) const;
    // The level to play next, from 1.
    int SagaLevel() const;

    // Gives the new count. A timed item takes minutes; any other ignores a count below 1.
    int AddItem(const InventoryItemStacked& item, std::int64_t time, const AvatarSink& unlockAvatar);
    void SetCount(std::string_view typeName, std::string_view id, int count);
    // False, changing nothing, when too few are held.
    bool ConsumeCount(std::string_view typeName, std::string_view id, int count);

    InventoryItemBundle& AddBundle(InventoryItemBundle bundle);
    const InventoryItemBundle* GetBundle(std::string_view id) const;
    const InventoryItemBundle* GetBundleWithSource(BundleSourceType source) const;
    // Moves the items of the first bundle with that id into the lists, and gives the bundle back.
    std::optional<InventoryItemBundle> ConsumeBundle(std::string_view id, std::int64_t time,
                                                     const AvatarSink& unlockAvatar);
    // Moves the items of a bundle that has been taken out of the list into the lists.
    void OpenBundle(const InventoryItemBundle& bundle, std::int64_t time, const AvatarSink& unlockAvatar);

    std::vector<InventoryItemStacked> stackedItems;
    std::vector<InventoryItemStacked> timeItems;
    std::vector<InventoryItemBundle> bundles;
};

// A plain tally of items, without bundles, avatars or running times.
class InventoryItemListNonPersistent {
public:
    InventoryItemStacked* GetItem(std::string_view typeName, std::string_view id, bool create);
    // 0 when it is not held.
    int GetItemCount(std::string_view typeName, std::string_view id);
    // Adds a count of either sign, except to a timed item.
    int AddItem(const InventoryItemStacked& item);
    void SetCount(std::string_view typeName, std::string_view id, int count);
    bool ConsumeCount(std::string_view typeName, std::string_view id, int count);

    std::vector<InventoryItemStacked> stackedItems;
};
