/*
 * Shows a configured offer in the lobby by handing its goods to an OfferCard, which does the
 * selling. Setup subscribes to the card's purchases to know when to close, and reports the opening
 * to analytics last.
 */
#include "meta/offers/views/OfferPopup.h"

#include "core/util/text/StringUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "meta/offers/views/OfferCard.h"
#include "meta/offers/views/OfferTexts.h"
#include "services/analytics/AnalyticsManager.h"

DESCRIBE(OfferPopup) {
    FIELDS(m_header, m_card);
}

void OfferPopup::Setup(const OfferPtr& offer, const OfferGoods& goods) {
    m_header->SetText(OfferTexts::Title(*offer));
    m_card->Show(goods, offer->highlightedItem, offer->discountPercentage);
    m_card->Sell(offer, goods, {.originScreen = "lobby"});
    m_card->PurchaseObservable().Subscribe(this, [this](const PurchaseResponse& response) {
        // A purchase may be sold and still have no info, and the popup then stays open.
        if (response.info) Close();
    });
    SendShopOpenAnalytics(*offer);
}

void OfferPopup::SendShopOpenAnalytics(const Offer& offer) {
    // The offer's id is part of the shop type, so an offer with the id "spring" is sent as
    // "offer_spring".
    AnalyticsManager::SendAnalyticEvent("shop_open",
                                        {{"origin_element", "offer_icon"},
                                         {"trigger", StringUtils::PascalCaseToSnakeCase(EnumName(offer.triggerType))},
                                         {"shop_type", "offer_" + offer.offerId}});
}
