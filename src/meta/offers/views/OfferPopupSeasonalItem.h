/*
 * Declares the view that OfferPopupSeasonal creates for each tier it can show, wrapping an
 * OfferCard.
 */
#pragma once

#include "backend/responses/SeasonalOfferEvent.h"
#include "engine/scene/Behaviour.h"
#include "meta/offers/OfferGoods.h"

class OfferCard;

// The card of one tier of a seasonal offer.
class OfferPopupSeasonalItem : public Behaviour {
    DESCRIBED(OfferPopupSeasonalItem, Behaviour)

public:
    // The popup derives it from the tier's place relative to the offer's current one; a new status
    // needs its own button root and overlay choice.
    enum class Status { Purchased, Purchasable, Locked };

    void Setup(const OfferPtr& offer, const SubOffer& tier, Status status, const OfferGoods& goods);

private:
    void SetupOverlays(Status status);
    void SetupPurchaseButton(Status status);

    Ref<OfferCard> m_card;
    Ref<SceneObject> m_purchaseButtonRoot;
    Ref<SceneObject> m_purchasedButtonRoot;
    Ref<SceneObject> m_lockedButtonRoot;
    Ref<SceneObject> m_lockedOverlay;
    Ref<SceneObject> m_claimedOverlay;
};
