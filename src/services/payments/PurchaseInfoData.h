#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/kit/Billing.h"
#include "meta/offers/Offer.h"

using PurchaseStatus = Skerry::Billing::PurchaseInfo::PurchaseStatus;

// What the store said of a purchase.
struct PurchaseInfoData {
    PurchaseStatus status = PurchaseStatus::Failed;
    std::string transactionId = {};
    std::string virtualProductId = {};
};

// How a purchase ended:
//
//     info, completed        sold, and its bundle is in the inventory
//     no info, completed     sold; the bundle will come with a later sync
//     info, not completed    the store refused, and the status says why
//     neither                the store was never reached
struct PurchaseResponse {
    bool IsSold() const { return info ? info->status == PurchaseStatus::Succeeded : purchaseCompleted; }

    std::optional<PurchaseInfoData> info = {};
    bool purchaseCompleted = false;
};

// Where a purchase was made, for the analytics.
struct PurchaseContext {
    std::string landingScreen = {};
    std::string landingScreenSub1 = {};
    std::string originScreen = {};
    // Null outside offers.
    OfferPtr offer = {};
};

namespace BillingProductExtensions {

// The id that the shop and offer configurations use.
inline const std::string& GetId(const Skerry::Billing::Product& product) {
    return product.VirtualProductName;
}

// As the player's language writes it: "$2.99" in English, "2,99 $" in German and Russian. A currency whose sign the
// game does not know keeps the store's own text.
std::string GetPriceString(const Skerry::Billing::Product& product);
// The same in a locale such as "de-DE".
std::string PriceIn(const Skerry::Billing::CatalogPrice& price, std::string_view locale);

inline float GetReferencePrice(const Skerry::Billing::Product& product) {
    return static_cast<float>(static_cast<double>(product.Price.PriceAmountMicros) / 1e6);
}

} // namespace BillingProductExtensions
