/*
 * Describes the fields of the shop configuration and finds products and their items by a linear
 * search in which the first match counts.
 */
#include "economy/rules/ShopConfigData.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

DESCRIBE(ShopProductItem) {
    // `type` is the description being built here, so the field of that name is given by a string
    // and through Self.
    type.Field("type", &Self::type);
    FIELDS(itemID, amount);
}

DESCRIBE(ShopProduct) {
    FIELDS(productId, name, offer, iconId, bundleItems);
}

DESCRIBE(ShopConfigData) {
    FIELDS(Products);
}

DESCRIBE(ShopOrderConfigData) {
    FIELDS(mostPopularBundles, bestValueBundles, extraHighlightBundles, highlightedBundles, visibleBundles);
}

const ShopProductItem* ShopProduct::GetBundleItem(ItemType type, std::string_view itemId) const {
    for (const ShopProductItem& item : bundleItems) {
        if (item.type == type && item.itemID == itemId) return &item;
    }
    return nullptr;
}

const ShopProduct* ShopConfigData::FindProduct(std::string_view productId) const {
    const auto found = std::ranges::find(Products, productId, &ShopProduct::productId);
    // Points into Products, so it is valid until that list changes.
    return found == Products.end() ? nullptr : &*found;
}
