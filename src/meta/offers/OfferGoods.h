#pragma once

#include <optional>
#include <string>

#include "backend/kit/Billing.h"
#include "economy/rules/ShopConfigData.h"

class ShopManager;

// What an offer, or a tier of one, sells: the shop's product with its items, and the store's with its price. Free goods
// may lack either.
struct OfferGoods {
    // Nothing when goods that cost money lack a product. That is logged under the offer's id, unless its list is simply
    // not loaded yet.
    static std::optional<OfferGoods> Find(const ShopManager& shop, const std::string& offerId, const std::string& iapId,
                                          bool isFree, bool isTier = false);

    std::string iapId = {};
    bool isFree = false;
    ShopProduct shopProduct = {};
    std::optional<Skerry::Billing::Product> catalogProduct = {};
};
