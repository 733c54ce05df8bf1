/*
 * Gives inventory items and bundles their serialised field names, and converts between the stored
 * text and typed values. An item keeps its type as a name, so an unknown type survives loading and
 * yields nothing only when GetItemType is asked.
 */
#include "config/items/InventoryItems.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"

DESCRIBE(InventoryItemStacked) {
    type.Field("type", &Self::itemType).Field("id", &Self::itemID).Field("amount", &Self::count);
}

DESCRIBE(InventoryItemBundle) {
    type.Field("id", &Self::Id).Field("source", &Self::Source).Field("sourceData", &Self::SourceData);
    type.Field("message", &Self::Message).Field("items", &Self::Items);
}

InventoryItemStacked::InventoryItemStacked(std::string typeName, std::string id, int count)
    : itemType(std::move(typeName)), itemID(std::move(id)), count(count) {}

// Stores the type by its member name: (ItemType::Currency, 50, "HardCoin") becomes "Currency",
// "HardCoin" and 50.
InventoryItemStacked::InventoryItemStacked(ItemType type, int count, std::string id)
    : InventoryItemStacked(InventoryUtils::ToStringCached(type), std::move(id), count) {}

InventoryItemStacked InventoryItemStacked::CreateAvatar(int avatar) {
    return {ItemType::Avatar, 1, std::to_string(avatar)};
}

std::optional<ItemType> InventoryItemStacked::GetItemType() const {
    for (const ItemType type : EnumValues<ItemType>()) {
        if (itemType == InventoryUtils::ToStringCached(type)) return type;
    }
    return std::nullopt;
}

std::optional<int> InventoryItemStacked::AvatarNumber() const {
    // The type is checked first, because a numeric id on another kind of item is not an avatar.
    return GetItemType() == ItemType::Avatar ? Strings::ParseInt(itemID) : std::nullopt;
}

std::vector<int> InventoryItemBundle::GetAvatarId() const {
    std::vector<int> avatars;
    for (const InventoryItemStacked& item : Items) {
        // Other items are skipped; avatars keep their order and any duplicates.
        if (const auto avatar = item.AvatarNumber()) avatars.push_back(*avatar);
    }
    return avatars;
}
