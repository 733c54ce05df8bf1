#pragma once

#include "config/items/InventoryItems.h"

struct ShopProductItem {
    DESCRIBED(ShopProductItem)

    ItemType type = ItemType::Currency;
    std::string itemID;
    int amount = 0;
};

// A store product and what it grants.
struct ShopProduct {
    DESCRIBED(ShopProduct)

    const ShopProductItem* GetBundleItem(ItemType type, std::string_view itemId) const;

    std::string productId;
    std::string name;
    bool offer = false;
    // One of the product icons of the ShopSpriteMapping.
    std::string iconId;
    std::vector<ShopProductItem> bundleItems;
};

struct ShopConfigData {
    DESCRIBED(ShopConfigData)

    const ShopProduct* FindProduct(std::string_view productId) const;

    std::vector<ShopProduct> Products;
};

// Product ids, each list in the order of display.
struct ShopOrderConfigData {
    DESCRIBED(ShopOrderConfigData)

    std::vector<std::string> mostPopularBundles;
    std::vector<std::string> bestValueBundles;
    std::vector<std::string> extraHighlightBundles;
    std::vector<std::string> highlightedBundles;
    std::vector<std::string> visibleBundles;
};
