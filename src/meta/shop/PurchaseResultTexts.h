#pragma once

#include <vector>

#include "economy/rules/ShopConfigData.h"
#include "engine/scene/DataAsset.h"
#include "services/payments/PurchaseInfoData.h"
#include "ui/localization/LocalizationKey.h"

// What every seller tells the player about a purchase whose goods have not arrived.
class PurchaseResultTexts : public DataAsset {
    DESCRIBED(PurchaseResultTexts, DataAsset)

public:
    // False for a success, and for the statuses that concern an earlier purchase.
    bool Explains(const PurchaseResponse& response) const { return TextsFor(response).has_value(); }
    // Says why, and lists the items. Nothing shows for a response that needs no explaining.
    void ShowPurchaseFailedPopup(const PurchaseResponse& response, const std::vector<ShopProductItem>& items) const;

private:
    struct Texts {
        LocalizationKey title;
        LocalizationKey message;
    };

    std::optional<Texts> TextsFor(const PurchaseResponse& response) const;

    LocalizationKey m_canceledTitle;
    LocalizationKey m_canceledMessage;
    LocalizationKey m_failedTitle;
    LocalizationKey m_failedMessage;
    LocalizationKey m_pendingTitle;
    LocalizationKey m_pendingMessage;
    LocalizationKey m_waitingTitle;
    LocalizationKey m_waitingMessage;
};
