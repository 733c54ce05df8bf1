/*
 * Reacts to each out-of-moves popup by choosing a level-fail offer and opening its panel. The path
 * is asynchronous: find the goods, initialize the purchase handler, load the offer's look, then
 * show the panel; a failure in one of these steps ends it without a panel. The offer and goods are
 * copied into the callbacks, because the references passed in may be gone by the time those run.
 */
#include "meta/offers/InLevelOfferManager.h"

#include <algorithm>

#include "config/parameters/MetaGameParameters.h"
#include "content/cache/AddressableCache.h"
#include "core/util/logging/Debug.h"
#include "economy/inventory/Inventory.h"
#include "engine/reflect/Describe.h"
#include "level/model/CoreLevel.h"
#include "level/results/continues/OutOfMovesPopup.h"
#include "meta/offers/OfferAssets.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/views/OfferDisplay.h"
#include "meta/shop/PurchaseHandler.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(InLevelOfferManager) {
    INJECTS(m_purchaseHandler, m_offerManager, m_cacher, m_shopManager, m_coreLevel, m_inventory, m_metaGameParameters);
}

void InLevelOfferManager::OnContextStart() {
    PopupHost::PopupOpenAsObservable<OutOfMovesPopup>().Delay(NextFrame()).Subscribe(this, [this] {
        const OfferPtr offer = PickOffer(m_offerManager->GetActiveOffers({OfferPlacement::LevelFail}));
        // An offer panel that is already open stays, and no second one joins it.
        if (offer && !PopupHost::IsOpen<OfferDisplay>()) ActivateOffer(offer);
    });
}

void InLevelOfferManager::Dispose() {
    // The popup host may already be gone when the context is torn down.
    if (PopupHost::HasInstance()) PopupHost::CloseIfVisible<OfferDisplay>(/*immediate=*/true);
}

OfferPtr InLevelOfferManager::PickOffer(const std::vector<OfferPtr>& candidates) const {
    const bool isSlt = m_coreLevel->LevelType() == LevelType::SLT;
    for (const OfferPtr& offer : candidates) {
        if (isSlt && offer->triggerType == OfferTrigger::FailHardExtremeLevel) continue;
        if (!m_offerManager->IsValidOffer(*offer)) continue;
        // On an SLT level a true offer gets no preference: whatever it sells, the player must be
        // short of coins or of a power-up.
        if ((!isSlt && m_offerManager->IsActualOffer(*offer)) || CanShowLevelFailIAP()) return offer;
    }
    return nullptr;
}

void InLevelOfferManager::ActivateOffer(const OfferPtr& offer) {
    const auto goods = OfferGoods::Find(*m_shopManager, offer->offerId, offer->iapId, offer->IsFree());
    if (!goods) return;

    m_purchaseHandler->InitializeEvenIfUnsynced().SubscribeToCompletion(
        this, [this, offer, goods] { OnPurchaseHandlerInit(offer, *goods); }, [](const StreamError&) {});
}

void InLevelOfferManager::OnPurchaseHandlerInit(const OfferPtr& offer, const OfferGoods& goods) {
    OfferAssets::Load(*m_cacher, offer->assetTag, AutoRelease::WhenEnteringMeta)
        .Subscribe(
            this, [this, offer, goods](const Ref<OfferAssets>& look) { ShowPanel(*look, offer, goods); },
            [](const StreamError&) {});
}

void InLevelOfferManager::ShowPanel(const OfferAssets& look, const OfferPtr& offer, const OfferGoods& goods) {
    const Ref<OfferDisplay>& original = offer->IsFree() ? look.FreeOfferDisplay() : look.OfferDisplay();
    if (!look.OfferDisplay() || !original) {
        Debug::LogErrorFormat("No OfferDisplay assets found for offer '{0}' with asset tag {1}", offer->offerId,
                              offer->assetTag);
        return;
    }
    PopupHost::ShowPopupFromBundle(original, [](OfferDisplay& panel) {
        panel.SetIgnoreShade(true);
    })->Setup(offer, goods, m_coreLevel->LevelDifficultyTag(), GetLandingScreenIds(*offer));
}

// Tells why a product that is no true offer is shown. With no ChillingWind left but enough coins
// it gives out_of_pus and an empty second id; with the power-ups in stock, the single id depends
// on the coins.
PurchaseContext InLevelOfferManager::GetLandingScreenIds(const Offer& offer) const {
    if (m_offerManager->IsActualOffer(offer)) return {};
    // The analytics know both spellings.
    if (IsOutOfAnyPowerups()) return {"out_of_pus", IsOutOfCoinsForExtraMoves() ? "not_enought_coins" : ""};
    return {IsOutOfCoinsForExtraMoves() ? "not_enough_coins" : ""};
}

bool InLevelOfferManager::IsOutOfCoinsForExtraMoves() const {
    // Coins equal to the price are enough: at a price of 900, 899 is short and 900 is not.
    return m_inventory->GetCoins() < m_metaGameParameters->ExtraMovesPurchasePrice();
}

bool InLevelOfferManager::IsOutOfAnyPowerups() const {
    return std::ranges::any_of(
        std::array{PowerUpItemID::ChillingWind, PowerUpItemID::DucklingRain, PowerUpItemID::FlowerSprout},
        [this](PowerUpItemID powerUp) { return m_inventory->GetPowerUpCount(powerUp) <= 0; });
}
