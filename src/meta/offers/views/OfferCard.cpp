/*
 * Fills a card with an offer's goods and carries a click on its button through to the store's
 * answer. Show draws the items, discount and price, while Sell connects the button to Buy, so a
 * card that is only shown sells nothing. Buy sends the request and handles the response in a
 * callback that holds its own copies of what it needs. The outcome goes out twice: as events that
 * carry the offer's id, and through the subject behind PurchaseObservable.
 */
#include "meta/offers/views/OfferCard.h"

#include "config/items/ItemIds.h"
#include "core/events/records/ShopEvents.h"
#include "core/util/scene/AddView.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/offers/OfferManager.h"
#include "meta/shop/PurchaseHandler.h"
#include "meta/shop/PurchaseResultTexts.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/SpinnerPopup.h"

DESCRIBE(OfferCard) {
    FIELDS(m_itemRoot, m_iconOverrides, m_purchaseButton, m_priceTexts, m_freeKey, m_resultTexts);
    OPTIONAL_FIELDS(m_highlightItem, m_hardCoinOverride, m_discountTagRoot, m_discountTagText);
    INJECTS(m_offerManager, m_purchaseHandler, m_sceneObjectFactory);
}

// Meant for a fresh card: item views are added to the root, and none from an earlier call are
// taken away.
void OfferCard::Show(const OfferGoods& goods, const std::string& highlightedItem, int discountPercentage) {
    SetupItems(goods.shopProduct, highlightedItem);
    SetupDiscountText(discountPercentage);
    for (const Ref<Label>& price : m_priceTexts) {
        // Only goods that are not free have their catalogProduct read, here and in Buy.
        price->SetText(goods.isFree ? Kestrom::Localizer::Localize(m_freeKey.Value)
                                    : BillingProductExtensions::GetPriceString(*goods.catalogProduct));
    }
}

void OfferCard::SetupItems(const ShopProduct& product, const std::string& highlightedItem) {
    const Ref<SceneObject> pattern = m_itemRoot->Child(0)->GetSceneObject();
    // Points into the product's own list, which outlives this call. The highlighted item is held
    // back from the rows and goes to its separate view below.
    const ShopProductItem* highlighted = nullptr;
    for (const ShopProductItem& item : product.bundleItems) {
        if (item.itemID != highlightedItem) {
            FillItem(*AddView<ShopBundleItem>(*m_sceneObjectFactory, pattern, m_itemRoot), item);
        } else if (!highlighted) {
            highlighted = &item;
        }
    }
    pattern->SetActive(false);

    if (!m_highlightItem) return;
    m_highlightItem->GetSceneObject()->SetActive(highlighted != nullptr);
    if (highlighted) FillItem(*m_highlightItem, *highlighted);
}

void OfferCard::FillItem(ShopBundleItem& view, const ShopProductItem& item) const {
    // Works on a copy, so that the hard coin's icon, put ahead of the configured ones, is not
    // added to the field again with every item.
    std::vector<ShopBundleItem::IconOverride> overrides = m_iconOverrides;
    if (m_hardCoinOverride) overrides.insert(overrides.begin(), {ItemIds::CurrencyHardCoin, m_hardCoinOverride});
    view.SetData(item, overrides, item.itemID == ItemIds::CurrencyHardCoin ? "{0}" : "");
}

void OfferCard::SetupDiscountText(int percentage) {
    if (!m_discountTagRoot) return;
    // A discount of 30 shows the tag with the number 30, while 0 or less hides it.
    m_discountTagRoot->SetActive(percentage > 0);
    m_discountTagText->SetText(Kestrom::Localizer::Localize("OFFERS/discount", {{"number", percentage}}));
}

// Call it once for a card, because each call adds another subscription and a click would then buy
// once for each.
void OfferCard::Sell(OfferPtr offer, OfferGoods goods, PurchaseContext context) {
    m_purchaseButton->Clicks().Subscribe(this, [=, this] { Buy(offer, goods, context); });
}

void OfferCard::Buy(const OfferPtr& offer, const OfferGoods& goods, PurchaseContext context) {
    // The context is this call's own copy, so the offer set here does not carry over to a later
    // click.
    if (m_offerManager->IsActualOffer(*offer)) context.offer = offer;
    EventManager::Send(Event_SpecialOfferBeginPurchase(offer->offerId));
    PopupHost::Show<SpinnerPopup>();
    // A claim that fails stays queued, so it must not be made a second time.
    if (goods.isFree) m_purchaseButton->SetInteractable(false);

    // Nothing here may use the card: a seasonal popup replaces its cards at the sync that precedes the response.
    const Ref<PurchaseHandler> handler = m_purchaseHandler;
    // The subscription below belongs to the purchase handler and not to the card, so the response
    // is still dealt with after the card is destroyed.
    const auto onPurchaseResult = [offer, goods, handler, texts = m_resultTexts,
                                   purchased = m_purchasedSubject](const PurchaseResponse& response) {
        PopupHost::CloseIfVisible<SpinnerPopup>();
        if (response.IsSold()) {
            EventManager::Send(Event_SpecialOfferPurchased(offer->offerId));
            purchased.Emit(response);
        } else if (texts->Explains(response)) {
            EventManager::Send(Event_SpecialOfferPurchaseFailed(offer->offerId));
        }
        // Asked whatever the outcome was, so a sold purchase can bring up this popup too if there
        // are texts for its response.
        if (const auto why = texts->TextsFor(response)) {
            handler->ShowPurchaseFailedPopup(goods.shopProduct.bundleItems, why->title.Value, why->message.Value);
        }
        if (goods.isFree) handler->CheckForUnclaimedFreeBundle();
    };
    (goods.isFree ? handler->ClaimForFree(goods.iapId) : handler->Purchase(*goods.catalogProduct, context))
        .Subscribe(handler, onPurchaseResult);
}
