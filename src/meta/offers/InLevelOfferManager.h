#pragma once

#include <vector>

#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "meta/offers/OfferGoods.h"
#include "services/payments/PurchaseInfoData.h"

class AddressableCache;
class CoreLevel;
class Inventory;
class MetaGameParameters;
class OfferAssets;
class OfferManager;
class PurchaseHandler;

// Opens the panel of a level-fail offer beside each out-of-moves popup, when one applies.
class InLevelOfferManager : public Object, public IStartable, public IDisposable {
    DESCRIBED(InLevelOfferManager, Object)

public:
    void OnContextStart() override;
    void Dispose() override;

private:
    // The first that fits: a true offer, or any product for a player who is short of something. Null for none.
    OfferPtr PickOffer(const std::vector<OfferPtr>& candidates) const;
    void ActivateOffer(const OfferPtr& offer);
    // Loads the offer's look, and opens its panel.
    void OnPurchaseHandlerInit(const OfferPtr& offer, const OfferGoods& goods);
    void ShowPanel(const OfferAssets& look, const OfferPtr& offer, const OfferGoods& goods);
    PurchaseContext GetLandingScreenIds(const Offer& offer) const;
    bool IsOutOfCoinsForExtraMoves() const;
    bool IsOutOfAnyPowerups() const;
    bool CanShowLevelFailIAP() const { return IsOutOfCoinsForExtraMoves() || IsOutOfAnyPowerups(); }

    Inject<PurchaseHandler> m_purchaseHandler;
    Inject<OfferManager> m_offerManager;
    Inject<AddressableCache> m_cacher;
    Inject<ShopManager> m_shopManager;
    Inject<CoreLevel> m_coreLevel;
    Inject<Inventory> m_inventory;
    Inject<MetaGameParameters> m_metaGameParameters;
};
