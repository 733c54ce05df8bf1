#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/kit/Billing.h"
#include "backend/kit/BillingProductExtensions.h"
#include "config/parameters/Offer.h"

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
