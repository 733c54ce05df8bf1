#include "meta/offers/OfferGoods.h"

#include "core/util/logging/Debug.h"
#include "meta/economy/config/ShopManager.h"

std::optional<OfferGoods> OfferGoods::Find(const ShopManager& shop, const std::string& offerId,
                                           const std::string& iapId, bool isFree) {
    OfferGoods goods{iapId, isFree};
    if (const auto product = shop.GetShopProducts(iapId)) {
        goods.shopProduct = *product;
    } else if (!isFree) {
        if (shop.IsProductsInitialized()) {
            Debug::LogErrorFormat("Missing shop product '{0}', iap id '{1}'", offerId, iapId);
        }
        return std::nullopt;
    }

    if (const auto product = shop.GetCatalogProduct(iapId)) {
        goods.catalogProduct = *product;
    } else if (!isFree) {
        if (shop.IsCatalogInitialized()) {
            Debug::LogErrorFormat("Missing catalog product '{0}', iap id '{1}'", offerId, iapId);
        }
        return std::nullopt;
    }
    return goods;
}
