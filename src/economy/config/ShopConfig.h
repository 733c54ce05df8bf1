/*
 * Gives read access to two separately named configurations, the products themselves and the lists
 * of product ids that show and tag them, which ShopManager joins by looking each id up among the
 * products.
 */
#pragma once

#include "config/remote/SkerryConfigWrapper.h"
#include "economy/rules/ShopConfigData.h"

// Holds the store's current products.
class ShopConfig : public SkerryConfigWrapper<ShopConfigData> {
    DESCRIBED(ShopConfig, SkerryConfigWrapperBase)

public:
    using ShopProduct = ::ShopProduct;
    using BundleItem = ShopProductItem;

    std::string RuleName() const override { return "Shop Config"; }
    std::string ConfigName() const override { return "ShopConfigData"; }

    // A reference into m_data, not a copy, so a caller that wants to keep products must copy them.
    const std::vector<ShopProduct>& Products() const { return m_data.Products; }
    // Null when there is none.
    const ShopProduct* TryGetShopProduct(std::string_view productId) const { return m_data.FindProduct(productId); }
};

// Holds which products the shop shows and tags, and in what order.
class ShopOrderConfig : public SkerryConfigWrapper<ShopOrderConfigData> {
    DESCRIBED(ShopOrderConfig, SkerryConfigWrapperBase)

public:
    using Ids = std::vector<std::string>;

    std::string RuleName() const override { return "Shop Order Config"; }
    std::string ConfigName() const override { return "ShopOrderConfigData"; }

    // These are bare ids: nothing here checks that ShopConfig has a product for each of them.
    const Ids& MostPopularBundles() const { return m_data.mostPopularBundles; }
    const Ids& BestValueBundles() const { return m_data.bestValueBundles; }
    const Ids& ExtraHighlightBundles() const { return m_data.extraHighlightBundles; }
    const Ids& HighlightedBundles() const { return m_data.highlightedBundles; }
    const Ids& VisibleBundles() const { return m_data.visibleBundles; }
};
