/*
 * Puts the button of the lobby's active offer on the map, in steps that each depend on the one
 * before. The goods are found first, then the purchase handler is initialized, then the offer's
 * assets are loaded, and only then is the button added. Any step that fails ends the chain without
 * a message, and the map simply has no button. The offer and its goods are passed along by value
 * in the callbacks, as nothing is kept in a field.
 */
#include "meta/offers/views/LobbyScreenOffers.h"

#include "content/cache/AddressableCache.h"
#include "core/util/scene/AddView.h"
#include "engine/reflect/Describe.h"
#include "meta/offers/OfferAssets.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/views/OfferEntryPointButton.h"
#include "meta/shop/PurchaseHandler.h"

DESCRIBE(LobbyScreenOffers) {
    INJECTS(m_offerManager, m_purchaseHandler, m_cacher, m_shopManager, m_sceneObjectFactory);
}

void LobbyScreenOffers::OnStart() {
    if (OfferPtr offer; m_offerManager->TryGetActiveOffer({OfferPlacement::Lobby}, offer)) SetupOffer(offer);
}

void LobbyScreenOffers::SetupOffer(const OfferPtr& offer) {
    // The goods of a live-ops offer belong to its tiers, so it goes on with empty ones. For any
    // other source, goods that cannot be found end the setup here.
    const std::optional<OfferGoods> goods = offer->OfferSource() == OfferSource::LiveOps
                                                ? OfferGoods()
                                                : OfferGoods::Find(*m_shopManager, offer->offerId, offer->iapId, false);
    if (!goods) return;

    m_purchaseHandler->InitializeEvenIfUnsynced().SubscribeToCompletion(
        this, [this, offer, goods] { OnPurchaseHandlerInit(offer, *goods); }, [](const StreamError&) {});
}

void LobbyScreenOffers::OnPurchaseHandlerInit(const OfferPtr& offer, const OfferGoods& goods) {
    OfferAssets::Load(*m_cacher, offer->assetTag, AutoRelease::WhenEnteringLevel)
        .Subscribe(
            this, [this, offer, goods](const Ref<OfferAssets>& look) { PlaceButton(offer, look, goods); },
            [](const StreamError&) {});
}

void LobbyScreenOffers::PlaceButton(const OfferPtr& offer, const Ref<OfferAssets>& look, const OfferGoods& goods) {
    // Which popup a click opens depends on the source, so that very popup must exist before the
    // button is placed.
    const bool hasPopup = offer->OfferSource() == OfferSource::LiveOps ? look->OfferPopupSeasonal().IsAlive()
                                                                       : look->OfferPopup().IsAlive();
    if (!look->OfferButton() || !hasPopup) return;
    AddView(*m_sceneObjectFactory, look->OfferButton(), GetTransform())->Setup(offer, look, goods);
}
