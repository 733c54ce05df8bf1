#pragma once

#include "config/parameters/Offer.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "meta/offers/OfferGoods.h"

class AddressableCache;
class OfferAssets;
class OfferManager;
class PurchaseHandler;
class SceneObjectFactory;

// The place on the map for an offer's button. It chooses the offer once, when the map starts.
class LobbyScreenOffers : public Behaviour {
    DESCRIBED(LobbyScreenOffers, Behaviour)

    void OnStart() override;
    void SetupOffer(const OfferPtr& offer);
    // Loads the offer's look, and places its button.
    void OnPurchaseHandlerInit(const OfferPtr& offer, const OfferGoods& goods);
    void PlaceButton(const OfferPtr& offer, const Ref<OfferAssets>& look, const OfferGoods& goods);

    Inject<OfferManager> m_offerManager;
    Inject<PurchaseHandler> m_purchaseHandler;
    Inject<AddressableCache> m_cacher;
    Inject<ShopManager> m_shopManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
};
