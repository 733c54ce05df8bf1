#pragma once

#include "backend/kit/Billing.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "economy/rules/ShopConfigData.h"
#include "engine/inject/Inject.h"
#include "services/payments/IShopManager.h"

#include <optional>

class ShopConfig;
class ShopOrderConfig;
class SkerryServices;

// Answers the shop's and the offers' questions about products, always from the current configuration. Lists are copies;
// use a pointer at once.
class ShopManager : public DisposableDataAsset, public IInitializable, public IShopManager {
    DESCRIBED(ShopManager, DisposableDataAsset)

public:
    enum class ShopProductTag { None, MostPopular, BestValue };
    using Products = std::vector<ShopProduct>;

    static void SendShopOpenAnalytics(const std::string& landingScreen, const std::string& firstProductId,
                                      const std::string& secondProductId);

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void Reset() override { m_isInit = false; }

    bool IsProductsInitialized() const { return !GetAllProducts().empty(); }
    const Products& GetAllProducts() const;
    // Null when there is none.
    const ShopProduct* GetShopProducts(std::string_view productId) const;
    // In the order of the ids, leaving out the unknown ones.
    Products GetShopProducts(const std::vector<std::string>& productIds) const;
    Products GetShopProductsHighlight() const;
    Products GetShopProductsVisible() const;
    Products GetShopMostPopularVisible() const;
    Products GetShopBestValueVisible() const;

    ShopProductTag GetShopProductTag(std::string_view productId) const;
    bool IsExtraHighlightProduct(std::string_view productId) const;
    bool IsBestValueProduct(std::string_view productId) const;
    bool IsMostPopularProduct(std::string_view productId) const;
    std::string GetProductCategory(std::string_view productId) const override;

    // The store's own entries, with their prices.
    bool IsCatalogInitialized() const;
    std::optional<Skerry::Billing::Product> GetCatalogProduct(std::string_view productId) const;

private:
    Inject<ShopConfig> shopConfig;
    Inject<ShopOrderConfig> shopOrderConfig;
    Inject<SkerryServices> m_skerryServices;

    bool m_isInit = false;
};
