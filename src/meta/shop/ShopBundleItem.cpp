/*
 * Fills in the icon and the amount text of one item. An override that matches the item and its
 * amount takes precedence over the shop's sprite mapping.
 */
#include "meta/shop/ShopBundleItem.h"

#include "economy/inventory/Inventory.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

DESCRIBE(ShopBundleItem::IconOverride) {
    FIELDS(itemId, sprite, amountThreshold);
}

DESCRIBE(ShopBundleItem) {
    FIELDS(m_icon, m_amount);
    INJECTS(m_shopSpriteMapping);
}

void ShopBundleItem::SetData(const ShopProductItem& item, const std::vector<IconOverride>& overrides,
                             const std::string& countFormat) {
    // When neither source has a sprite, the icon keeps the picture it had.
    if (const Ref<Sprite> sprite = GetItemSprite(item, overrides)) m_icon->SetSprite(sprite);

    const bool isCounted = item.type != ItemType::Avatar && item.type != ItemType::Timed;
    // A count text of "3" becomes "x3" for a counted item and stays "3" for an avatar or a timed
    // one. A caller's format replaces both.
    const std::string usualFormat = isCounted ? "x{0}" : "{0}";
    m_amount->SetText(Format(countFormat.empty() ? usualFormat : countFormat,
                             Inventory::GetItemCountText(item.type, item.itemID, item.amount)));
}

Ref<Sprite> ShopBundleItem::GetItemSprite(const ShopProductItem& item,
                                          const std::vector<IconOverride>& overrides) const {
    const IconOverride* chosen = nullptr;
    for (const IconOverride& candidate : overrides) {
        if (candidate.itemId != item.itemID || candidate.amountThreshold > item.amount) continue;
        // With thresholds 5 and 10, an amount of 12 takes the 5, and an amount of 3 takes neither.
        // Of two equal thresholds the first in the list stays, as the comparison is strict.
        if (!chosen || candidate.amountThreshold < chosen->amountThreshold) chosen = &candidate;
    }
    return chosen && chosen->sprite ? chosen->sprite : m_shopSpriteMapping->GetItemSprite(item.itemID);
}
