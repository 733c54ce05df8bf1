#pragma once

#include "config/parameters/Offer.h"
#include "meta/offers/OfferGoods.h"
#include "ui/popups/Popup.h"

class Label;
class OfferCard;

// A configured offer, as the map's offer button opens it.
class OfferPopup : public UI::Popup {
    DESCRIBED(OfferPopup, UI::Popup)

public:
    void Setup(const OfferPtr& offer, const OfferGoods& goods);

private:
    static void SendShopOpenAnalytics(const Offer& offer);

    Ref<Label> m_header;
    Ref<OfferCard> m_card;
};
