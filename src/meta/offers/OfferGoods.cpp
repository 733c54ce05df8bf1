/*
 * Collects the shop product and the catalog product behind one iap id. Goods that cost money need
 * both, and a missing one ends the search; free goods go on with whatever was found.
 */
#include "meta/offers/OfferGoods.h"

#include "core/util/logging/Debug.h"
#include "economy/config/ShopManager.h"

std::optional<OfferGoods> OfferGoods::Find(const ShopManager& shop, const std::string& offerId,
                                           const std::string& iapId, bool isFree, bool isTier) {
    const auto report = [&](const char* lead) { Debug::LogErrorFormat("{0}{1}', iap id '{2}'", lead, offerId, iapId); };

    OfferGoods goods{iapId, isFree};
    if (const auto product = shop.GetShopProducts(iapId)) {
        goods.shopProduct = *product;
    } else if (!isFree) {
        // Before the list has loaded, a missing product proves nothing, so the caller gets nothing
        // and no error is logged.
        if (shop.IsProductsInitialized()) {
            report(isTier ? "Missing shop product for offer '" : "Missing shop product '");
        }
        return std::nullopt;
    }

    if (const auto product = shop.GetCatalogProduct(iapId)) {
        goods.catalogProduct = *product;
    } else if (!isFree) {
        if (shop.IsCatalogInitialized()) {
            report(isTier ? "Missing catalog product for offer '" : "Missing catalog product '");
        }
        return std::nullopt;
    }
    return goods;
}
