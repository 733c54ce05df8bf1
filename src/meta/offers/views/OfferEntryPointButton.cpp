/*
 * Runs the map's offer button from its setup until it destroys itself. Setup starts the countdown,
 * connects the click to the popup that fits the offer's source, and subscribes to OfferEnded. The
 * button can go in two ways, by the countdown completing or by OfferEnded firing, and an offer
 * that shows no duration has only the second.
 */
#include "meta/offers/views/OfferEntryPointButton.h"

#include "core/events/records/ShopEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/offers/OfferAssets.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/views/OfferPopup.h"
#include "meta/offers/views/OfferPopupSeasonal.h"
#include "meta/offers/views/OfferTexts.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(OfferEntryPointButton) {
    FIELDS(m_button, m_timerText, m_timerRoot);
    INJECTS(m_offerManager);
}

void OfferEntryPointButton::Setup(const OfferPtr& offer, const Ref<OfferAssets>& look, const OfferGoods& goods) {
    SetupTimer(offer);
    // The captured reference to the assets keeps them at hand for as long as the button can be
    // clicked.
    m_button->Clicks().Subscribe(this, [offer, look, goods] {
        if (PopupHost::IsOpen<OfferPopup>()) return;
        if (offer->OfferSource() == OfferSource::LiveOps) {
            PopupHost::ShowPopupFromBundle(look->OfferPopupSeasonal())->Setup(*offer);
        } else {
            PopupHost::ShowPopupFromBundle(look->OfferPopup())->Setup(offer, goods);
        }
    });
    OfferEnded(*offer).Subscribe(this, [this] { Destroy(GetSceneObject()); });
}

void OfferEntryPointButton::SetupTimer(const OfferPtr& offer) {
    m_timerRoot->SetActive(offer->showDuration);
    if (!offer->showDuration) return;
    // An offer with no time left completes the countdown on its first tick, so the button goes
    // without ever showing a time.
    OfferTexts::Countdown(m_offerManager, offer)
        .DoOnCompleted([this] { Destroy(GetSceneObject()); })
        .Subscribe(this, [this](const std::string& left) { m_timerText->SetText(left); });
}

// A live-ops offer is over when an update of the offer data no longer lists it as active in the
// lobby, so buying one tier does not end it. Any other offer is over with the first purchase event
// that has its id.
Observable<> OfferEntryPointButton::OfferEnded(const Offer& offer) const {
    const std::string offerId = offer.offerId;
    if (offer.OfferSource() == OfferSource::LiveOps) {
        return m_offerManager->OfferDataUpdatedObservable().Filter([this, offerId] {
            return !m_offerManager->GetActiveOngoingSeasonalOffer(offerId, {OfferPlacement::Lobby});
        });
    }
    return EventManager::AsObservable<Event_SpecialOfferPurchased>()
        .Filter([offerId](const Event_SpecialOfferPurchased& purchase) { return purchase.offerId == offerId; })
        .AsUnit();
}
