/*
 * Joins three sources for the shop: the configured products, the configured id lists and the
 * catalog of SkerryPayments. A list of products is made by taking ids from shopOrderConfig and
 * looking them up in shopConfig, while a tag only needs to know whether an id is in a list.
 * Nothing is cached here, so each question reads its source again. The m_isInit flag serves Init
 * and Reset alone, and the lookups do not test it.
 */
#include "economy/config/ShopManager.h"

#include "backend/session/SkerryServices.h"
#include "economy/config/ShopConfig.h"
#include "engine/reflect/Describe.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/payments/SkerryPayments.h"

#include <algorithm>

namespace {

bool Lists(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

DESCRIBE(ShopManager) {
    INJECTS(shopConfig, shopOrderConfig, m_skerryServices);
}

void ShopManager::SendShopOpenAnalytics(const std::string& landingScreen, const std::string& firstProductId,
                                        const std::string& secondProductId) {
    AnalyticsManager::SendAnalyticEvent("shop_open", {{"origin_element", landingScreen},
                                                      {"bundle_1", firstProductId},
                                                      {"bundle_2", secondProductId},
                                                      {"shop_type", "iap"}});
}

void ShopManager::Init(InitCallback onInitDone) {
    // The exchange sets the flag before the callback runs, so calling Init again from inside it
    // does nothing. Later calls do not call back either, until Reset clears the flag.
    if (!std::exchange(m_isInit, true)) onInitDone(GetTypeInfo());
}

const ShopManager::Products& ShopManager::GetAllProducts() const {
    return shopConfig->Products();
}

const ShopProduct* ShopManager::GetShopProducts(std::string_view productId) const {
    return shopConfig->TryGetShopProduct(productId);
}

ShopManager::Products ShopManager::GetShopProducts(const std::vector<std::string>& productIds) const {
    Products found;
    // The ids form the outer loop, which is what keeps their order. With the ids b, x, a and the
    // products a and b, the result is b, a; an id listed twice gives its product twice.
    for (const std::string& id : productIds) {
        for (const ShopProduct& product : GetAllProducts()) {
            if (product.productId == id) found.push_back(product);
        }
    }
    return found;
}

ShopManager::Products ShopManager::GetShopProductsHighlight() const {
    return GetShopProducts(shopOrderConfig->HighlightedBundles());
}

ShopManager::Products ShopManager::GetShopProductsVisible() const {
    return GetShopProducts(shopOrderConfig->VisibleBundles());
}

ShopManager::Products ShopManager::GetShopMostPopularVisible() const {
    return GetShopProducts(shopOrderConfig->MostPopularBundles());
}

ShopManager::Products ShopManager::GetShopBestValueVisible() const {
    return GetShopProducts(shopOrderConfig->BestValueBundles());
}

ShopManager::ShopProductTag ShopManager::GetShopProductTag(std::string_view productId) const {
    // Tested first, so an id that is in both lists is tagged as best value.
    if (IsBestValueProduct(productId)) return ShopProductTag::BestValue;
    return IsMostPopularProduct(productId) ? ShopProductTag::MostPopular : ShopProductTag::None;
}

bool ShopManager::IsExtraHighlightProduct(std::string_view productId) const {
    return Lists(shopOrderConfig->ExtraHighlightBundles(), productId);
}

bool ShopManager::IsBestValueProduct(std::string_view productId) const {
    return Lists(shopOrderConfig->BestValueBundles(), productId);
}

bool ShopManager::IsMostPopularProduct(std::string_view productId) const {
    return Lists(shopOrderConfig->MostPopularBundles(), productId);
}

std::string ShopManager::GetProductCategory(std::string_view productId) const {
    const ShopProduct* product = GetShopProducts(productId);
    if (!product) return "unknown";
    // Only the number of items decides: two or more make a bundle, while one or none counts as
    // coins, whatever the item is.
    return product->bundleItems.size() > 1 ? "bundle" : "coins";
}

bool ShopManager::IsCatalogInitialized() const {
    return m_skerryServices->SkerryPayments()->HasCatalog();
}

std::optional<Skerry::Billing::Product> ShopManager::GetCatalogProduct(std::string_view productId) const {
    for (const auto& product : m_skerryServices->SkerryPayments()->GetCatalog()) {
        // The catalog is matched on VirtualProductName. The entry is returned by value, so the
        // caller does not depend on the catalog's lifetime.
        if (product.VirtualProductName == productId) return product;
    }
    return std::nullopt;
}
