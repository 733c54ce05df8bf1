/*
 * Answers picture lookups for the shop by linear searches over configured lists. The overloads for
 * reward and inventory items reduce to a type name and an item id, which FindItem matches
 * together. Boxes go by type name alone, and wrappers by id with a fallback.
 */
#include "economy/sprites/ShopSpriteMapping.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

#include <algorithm>

DESCRIBE(ShopSpriteMapping::IdSprite) {
    FIELDS(id, sprite);
}

DESCRIBE(ShopSpriteMapping::IdSpriteTuple) {
    // An entry without a second picture is accepted and keeps it null.
    OPTIONAL_FIELDS(secondary);
}

DESCRIBE(ShopSpriteMapping::IdSpriteDefinition) {
    // Only the field that this type adds; id, sprite and secondary are described by its bases.
    type.Field("type", &Self::type);
}

DESCRIBE(ShopSpriteMapping) {
    FIELDS(boxDefinitions, itemSprites, iapProductIcons, m_powerUpShopSprites, m_preLevelBoosterShopSprites,
           m_wrapperSprites);
}

const ShopSpriteMapping::IdSpriteDefinition* ShopSpriteMapping::FindItem(std::string_view typeName,
                                                                         std::string_view itemId) const {
    for (const IdSpriteDefinition& entry : itemSprites) {
        // Both must match, as the same id may be listed under more than one type.
        if (entry.type == typeName && entry.id == itemId) return &entry;
    }
    return nullptr;
}

Ref<Sprite> ShopSpriteMapping::GetItemSprite(std::string_view itemId) const {
    // An empty id gives null at once, even if an entry with an empty id is listed.
    return itemId.empty() ? nullptr : GetSprite(itemId, itemSprites);
}

Ref<Sprite> ShopSpriteMapping::GetItemSprite(std::string_view typeName, std::string_view itemId) const {
    const IdSpriteDefinition* entry = FindItem(typeName, itemId);
    return entry ? entry->sprite : nullptr;
}

Ref<Sprite> ShopSpriteMapping::GetItemSprite(const RewardItem& item) const {
    // Entries hold the type as text, so the enum is turned into its name. That name must equal the
    // configured one exactly.
    return GetItemSprite(EnumName(item.itemType), item.itemID);
}

Ref<Sprite> ShopSpriteMapping::GetItemSprite(const InventoryItemStacked& item) const {
    // A stacked item already carries its type as text.
    return GetItemSprite(item.itemType, item.itemID);
}

Ref<Sprite> ShopSpriteMapping::GetItemSecondarySprite(std::string_view typeName, std::string_view itemId) const {
    const IdSpriteDefinition* entry = FindItem(typeName, itemId);
    return entry ? entry->secondary : nullptr;
}

Ref<Sprite> ShopSpriteMapping::GetItemSecondarySprite(const RewardItem& item) const {
    return GetItemSecondarySprite(EnumName(item.itemType), item.itemID);
}

Ref<Sprite> ShopSpriteMapping::GetItemSecondarySprite(const InventoryItemStacked& item) const {
    return GetItemSecondarySprite(item.itemType, item.itemID);
}

RewardForm ShopSpriteMapping::FormOf(const RewardItem& item) const {
    // The sprite may be null here when the item has no entry; amount, type and id are passed on
    // regardless.
    return {GetItemSprite(item), item.amount, item.itemType, item.itemID};
}

Ref<Sprite> ShopSpriteMapping::GetBoxSprite(std::string_view typeName) const {
    const auto found = std::ranges::find(boxDefinitions, typeName, &IdSpriteDefinition::type);
    return found == boxDefinitions.end() ? nullptr : found->sprite;
}

std::pair<Ref<Sprite>, Ref<Sprite>> ShopSpriteMapping::GetWrapperSprite(std::string_view name) const {
    // Needed before front() below, which an empty list doesn't allow.
    if (m_wrapperSprites.empty()) return {};
    const auto found = std::ranges::find(m_wrapperSprites, name, &IdSprite::id);
    const IdSpriteTuple& wrapper = found == m_wrapperSprites.end() ? m_wrapperSprites.front() : *found;
    return {wrapper.sprite, wrapper.secondary};
}

std::vector<std::string> ShopSpriteMapping::GetTypeIds(IdType type) const {
    std::vector<std::string> ids;
    if (type == IdType::Box) {
        // Boxes are named by their type, the same key that GetBoxSprite searches by.
        std::ranges::transform(boxDefinitions, std::back_inserter(ids), &IdSpriteDefinition::type);
    } else {
        // Put ahead of the configured icons as a choice of its own; it isn't taken from the list.
        ids.emplace_back("None");
        std::ranges::transform(iapProductIcons, std::back_inserter(ids), &IdSprite::id);
    }
    return ids;
}
