/*
 * Lists the tiers of a seasonal offer and rebuilds the list whenever the offer data changes. Setup
 * keeps only the offer's id and asks the offer manager for the current event each time, so the
 * progress shown comes from the manager and not from the offer passed in. CreateOfferItems then
 * replaces all the views.
 */
#include "meta/offers/views/OfferPopupSeasonal.h"

#include "core/util/scene/AddView.h"
#include "core/util/scene/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Label.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/views/OfferPopupSeasonalItem.h"
#include "meta/offers/views/OfferTexts.h"
#include "ui/localization/ILocalizer.h"

DESCRIBE(OfferPopupSeasonal) {
    FIELDS(m_itemLayoutGroup, m_itemTemplate, m_freeItemTemplate);
    OPTIONAL_FIELDS(m_header);
    INJECTS(m_sceneObjectFactory, m_shopManager, m_localizer, m_offerManager);
}

void OfferPopupSeasonal::SetHeaderTitle(const Offer& offer) {
    if (m_header) m_header->SetText(OfferTexts::Title(offer));
}

void OfferPopupSeasonal::Setup(const Offer& offer) {
    SetHeaderTitle(offer);
    // StartWith runs the body once at setup, without waiting for an update. An offer that is
    // already over therefore closes the popup right away.
    m_offerManager->OfferDataUpdatedObservable().StartWith().Subscribe(this, [this, offerId = offer.offerId] {
        if (const auto* event = m_offerManager->GetActiveOngoingSeasonalOffer(offerId, {OfferPlacement::Lobby})) {
            CreateOfferItems(event->ToOffer());
        } else {
            Close();
        }
    });
}

void OfferPopupSeasonal::CreateOfferItems(const std::shared_ptr<SeasonalOfferConfig>& offer) {
    using Status = OfferPopupSeasonalItem::Status;

    Transform* itemsRoot = m_itemLayoutGroup->GetTransform();
    RemoveViews(itemsRoot);
    for (int index = 0; index < std::ssize(offer->subOffers); ++index) {
        const SubOffer& tier = offer->subOffers[index];
        const auto goods = OfferGoods::Find(*m_shopManager, tier.OfferId, tier.IapId, tier.IsFree, /*isTier=*/true);
        // A tier without goods is left out, but its index still counts, so the status of the tiers
        // after it does not shift.
        if (!goods) continue;

        // With currentSubOffer at 1 and three tiers, tier 0 is purchased, tier 1 can be bought and
        // tier 2 is locked.
        const Status status = index < offer->currentSubOffer   ? Status::Purchased
                              : index > offer->currentSubOffer ? Status::Locked
                                                               : Status::Purchasable;
        AddView(*m_sceneObjectFactory, tier.IsFree ? m_freeItemTemplate : m_itemTemplate, itemsRoot)
            ->Setup(offer, tier, status, *goods);
    }
}
