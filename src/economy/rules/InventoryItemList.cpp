/*
 * Keeps item counts by type name and id, and turns bundles into counts when they are opened. Timed
 * items have a list of their own, where the count is the second on the server clock at which the
 * item runs out; elsewhere it is an amount. GetItem chooses the list, and lookups and changes of
 * single items go through it. A bundle waits unopened until ConsumeBundle takes it out and
 * OpenBundle hands its items to AddItem. The non-persistent tally shares the search and consume
 * rules but puts everything in one list.
 */
#include "economy/rules/InventoryItemList.h"

#include "engine/base/Json.h"
#include "engine/reflect/Describe.h"

#include <algorithm>
#include <climits>

namespace {

using Items = std::vector<InventoryItemStacked>;

bool IsTimed(std::string_view typeName) {
    return typeName == InventoryUtils::ToStringCached(ItemType::Timed);
}

// Sums are made in 64 bits and clamped here, so adding 1 to 2147483647 leaves it there instead of
// overflowing.
int Saturated(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX));
}

// Creating an item can move the whole vector, which invalidates pointers handed out earlier. Of
// two entries with the same type and id, only the first is ever found.
InventoryItemStacked* Lookup(Items& items, std::string_view typeName, std::string_view id, bool create) {
    for (InventoryItemStacked& item : items) {
        if (item.Equals(typeName, id)) return &item;
    }
    return create ? &items.emplace_back(std::string(typeName), std::string(id)) : nullptr;
}

// A count below 1 succeeds even when the item is not held. Using up the last one leaves an entry
// with count 0: from 3, consuming 3 gives 0 and consuming 4 fails.
bool Consume(InventoryItemStacked* item, int count) {
    if (count < 1) return true;
    if (!item || item->count < count) return false;
    item->count -= count;
    return true;
}

// Restore reads these same keys. Renaming one on one side only would make saved values come back
// as empty text or 0.
Json Store(const Items& items) {
    Json stored = Json::Array();
    for (const InventoryItemStacked& item : items) {
        stored.Add(Json::Object({{"itemType", item.itemType}, {"itemID", item.itemID}, {"count", item.count}}));
    }
    return stored;
}

Items Restore(const Json& stored) {
    Items items;
    for (const Json& item : stored.Items()) {
        items.emplace_back(item["itemType"].StringOr(""), item["itemID"].StringOr(""), item["count"].IntOr(0));
    }
    return items;
}

} // namespace

DESCRIBE(InventoryItemList) {
    type.Field("items", &Self::stackedItems).Field("itemBundles", &Self::bundles).Field("timedItems", &Self::timeItems);
}

// Only a root that is not an object is rejected here; absent texts become empty and absent numbers
// 0. Bundles are appended in stored order and stay unopened.
InventoryItemList InventoryItemList::FromStoredJson(const Json& json) {
    if (!json.IsObject()) throw JsonError("The inventory is not an object");
    InventoryItemList list;
    list.stackedItems = Restore(json["stackedItems"]);
    list.timeItems = Restore(json["timeItems"]);
    for (const Json& bundle : json["bundles"].Items()) {
        list.AddBundle({.Id = bundle["Id"].StringOr(""),
                        .Source = static_cast<BundleSourceType>(bundle["Source"].IntOr(0)),
                        .SourceData = bundle["SourceData"].StringOr(""),
                        .Message = bundle["Message"].StringOr(""),
                        .Items = Restore(bundle["Items"])});
    }
    return list;
}

Json InventoryItemList::ToStoredJson() const {
    Json storedBundles = Json::Array();
    for (const InventoryItemBundle& bundle : bundles) {
        storedBundles.Add(Json::Object({{"Id", bundle.Id},
                                        {"Source", static_cast<int>(bundle.Source)},
                                        {"SourceData", bundle.SourceData},
                                        {"Message", bundle.Message},
                                        {"Items", Store(bundle.Items)}}));
    }
    return Json::Object(
        {{"stackedItems", Store(stackedItems)}, {"timeItems", Store(timeItems)}, {"bundles", storedBundles}});
}

InventoryItemStacked* InventoryItemList::GetItem(std::string_view typeName, std::string_view id, bool create) {
    return Lookup(IsTimed(typeName) ? timeItems : stackedItems, typeName, id, create);
}

// The cast is sound because GetItem changes nothing when create is false.
const InventoryItemStacked* InventoryItemList::FindItem(std::string_view typeName, std::string_view id) const {
    return const_cast<InventoryItemList*>(this)->GetItem(typeName, id, false);
}

// An item that was used up gives 0, not -1, because its entry remains. For a timed item this is
// the end time in seconds.
int InventoryItemList::GetItemCount(std::string_view typeName, std::string_view id) const {
    const InventoryItemStacked* item = FindItem(typeName, id);
    return item ? item->count : -1;
}

int InventoryItemList::CountOf(ItemType type, std::string_view id) const {
    return std::max(GetItemCount(InventoryUtils::ToStringCached(type), id), 0);
}

int InventoryItemList::SagaLevel() const {
    // A new player has no level entry and starts at 1.
    return std::max(CountOf(ItemType::Progress, ItemIds::SagaLevel), 1);
}

int InventoryItemList::AddItem(const InventoryItemStacked& item, std::int64_t time, const AvatarSink& unlockAvatar) {
    // This comes before the lookup, which would otherwise create an entry for the avatar.
    if (const auto avatar = item.AvatarNumber()) {
        unlockAvatar(*avatar);
        return 0;
    }
    InventoryItemStacked& held = *GetItem(item.itemType, item.itemID, true);
    const std::int64_t amount = item.count;
    if (IsTimed(item.itemType)) {
        // Time is added to what is left, or to now if the item has run out. At 1,000,000 ms, which
        // is second 1000, 5 minutes turn an end of 1300 into 1600, and an expired end of 400 into
        // 1300.
        held.count = Saturated(std::max<std::int64_t>(held.count, time / 1000) + 60 * amount);
    } else if (amount > 0) {
        held.count = Saturated(held.count + amount);
    }
    return held.count;
}

// Writes the raw value, so a timed item needs its end time in seconds here, not minutes.
void InventoryItemList::SetCount(std::string_view typeName, std::string_view id, int count) {
    GetItem(typeName, id, true)->count = count;
}

bool InventoryItemList::ConsumeCount(std::string_view typeName, std::string_view id, int count) {
    return Consume(GetItem(typeName, id, false), count);
}

InventoryItemBundle& InventoryItemList::AddBundle(InventoryItemBundle bundle) {
    return bundles.emplace_back(std::move(bundle));
}

// If ids repeat, the first bundle hides the later ones until it is consumed.
const InventoryItemBundle* InventoryItemList::GetBundle(std::string_view id) const {
    const auto found = std::ranges::find(bundles, id, &InventoryItemBundle::Id);
    return found == bundles.end() ? nullptr : &*found;
}

const InventoryItemBundle* InventoryItemList::GetBundleWithSource(BundleSourceType source) const {
    const auto found = std::ranges::find(bundles, source, &InventoryItemBundle::Source);
    return found == bundles.end() ? nullptr : &*found;
}

std::optional<InventoryItemBundle> InventoryItemList::ConsumeBundle(std::string_view id, std::int64_t time,
                                                                    const AvatarSink& unlockAvatar) {
    const auto found = std::ranges::find(bundles, id, &InventoryItemBundle::Id);
    if (found == bundles.end()) return std::nullopt;
    // The bundle is moved out and erased before it is opened, so the avatar callback no longer
    // finds it in the list. Consuming a unique id a second time gives nothing.
    InventoryItemBundle bundle = std::move(*found);
    bundles.erase(found);
    OpenBundle(bundle, time, unlockAvatar);
    return bundle;
}

void InventoryItemList::OpenBundle(const InventoryItemBundle& bundle, std::int64_t time,
                                   const AvatarSink& unlockAvatar) {
    for (const InventoryItemStacked& item : bundle.Items) {
        // Purchased hard coins are counted twice on purpose: 500 of them add 500 to the paid count
        // and 500 to the normal one.
        if (bundle.Source == BundleSourceType::IAP && item.Is(ItemType::Currency, ItemIds::CurrencyHardCoin)) {
            AddItem({ItemType::Currency, item.count, ItemIds::CurrencyHardCoinPaid}, time, unlockAvatar);
        }
        AddItem(item, time, unlockAvatar);
    }
}

InventoryItemStacked* InventoryItemListNonPersistent::GetItem(std::string_view typeName, std::string_view id,
                                                              bool create) {
    return Lookup(stackedItems, typeName, id, create);
}

int InventoryItemListNonPersistent::GetItemCount(std::string_view typeName, std::string_view id) {
    const InventoryItemStacked* item = GetItem(typeName, id, false);
    return item ? item->count : 0;
}

int InventoryItemListNonPersistent::AddItem(const InventoryItemStacked& item) {
    InventoryItemStacked& held = *GetItem(item.itemType, item.itemID, true);
    // A timed item gets an entry, but its count is left alone. Other counts may go below zero: 3
    // and -5 give -2.
    if (!IsTimed(item.itemType)) held.count = Saturated(std::int64_t{held.count} + item.count);
    return held.count;
}

void InventoryItemListNonPersistent::SetCount(std::string_view typeName, std::string_view id, int count) {
    GetItem(typeName, id, true)->count = count;
}

// A tally below zero refuses any count of 1 or more.
bool InventoryItemListNonPersistent::ConsumeCount(std::string_view typeName, std::string_view id, int count) {
    return Consume(GetItem(typeName, id, false), count);
}
