/*
 * Dresses a tier's card according to its status. Setup switches the overlays and the three button
 * roots, then has the OfferCard show the goods whatever the status.
 */
#include "meta/offers/views/OfferPopupSeasonalItem.h"

#include "core/util/scene/SceneObjectExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/offers/views/OfferCard.h"

using SceneObjectExtensions::Activate;

DESCRIBE(OfferPopupSeasonalItem) {
    FIELDS(m_card, m_purchaseButtonRoot, m_purchasedButtonRoot, m_lockedButtonRoot);
    OPTIONAL_FIELDS(m_lockedOverlay, m_claimedOverlay);
}

void OfferPopupSeasonalItem::Setup(const OfferPtr& offer, const SubOffer& tier, Status status,
                                   const OfferGoods& goods) {
    SetupOverlays(status);
    SetupPurchaseButton(status);

    m_card->Show(goods, tier.HighlightedItem, tier.DiscountPercentage);
    // Only the purchasable tier gets a working button. The others never call Sell, so their cards
    // have no click to handle.
    if (status == Status::Purchasable) m_card->Sell(offer, goods, {.originScreen = "level_fail"});
}

void OfferPopupSeasonalItem::SetupOverlays(Status status) {
    Activate(m_lockedOverlay, status == Status::Locked);
    Activate(m_claimedOverlay, status == Status::Purchased);
}

void OfferPopupSeasonalItem::SetupPurchaseButton(Status status) {
    // The three conditions exclude each other, so exactly one root is active.
    m_purchaseButtonRoot->SetActive(status == Status::Purchasable);
    m_purchasedButtonRoot->SetActive(status == Status::Purchased);
    m_lockedButtonRoot->SetActive(status == Status::Locked);
}
