#pragma once

#include <optional>

#include "engine/scene/DataAsset.h"
#include "services/payments/PurchaseInfoData.h"
#include "ui/localization/LocalizationKey.h"

// What every seller tells the player about a purchase whose goods have not arrived.
class PurchaseResultTexts : public DataAsset {
    DESCRIBED(PurchaseResultTexts, DataAsset)

public:
    // False for a success, and for the statuses that concern an earlier purchase.
    bool Explains(const PurchaseResponse& response) const { return TextsFor(response).has_value(); }

    struct Texts {
        LocalizationKey title;
        LocalizationKey message;
    };
    // Why nothing came; none for a response that needs no explaining.
    std::optional<Texts> TextsFor(const PurchaseResponse& response) const;

private:
    LocalizationKey m_canceledTitle;
    LocalizationKey m_canceledMessage;
    LocalizationKey m_failedTitle;
    LocalizationKey m_failedMessage;
    LocalizationKey m_pendingTitle;
    LocalizationKey m_pendingMessage;
    LocalizationKey m_waitingTitle;
    LocalizationKey m_waitingMessage;
};
