#pragma once

#include <vector>

#include "engine/async/Subject.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "meta/offers/OfferGoods.h"
#include "meta/shop/ShopBundleItem.h"
#include "services/payments/PurchaseInfoData.h"
#include "ui/localization/LocalizationKey.h"

class Button;
class Label;
class OfferManager;
class PurchaseHandler;
class PurchaseResultTexts;
class SceneObjectFactory;

// The part that all views of an offer share: the items, the discount tag, the price and the button that buys. It
// reports a purchase on the bus, for the offer manager, and sees it through even if the view is gone by then.
class OfferCard : public Behaviour {
    DESCRIBED(OfferCard, Behaviour)

public:
    void Show(const OfferGoods& goods, const std::string& highlightedItem, int discountPercentage);
    // From now on the button buys the goods under this offer.
    void Sell(OfferPtr offer, OfferGoods goods, PurchaseContext context);

    Ref<Button> PurchaseButton() const { return m_purchaseButton; }
    // Each purchase that the store has sold, whether or not its goods have arrived.
    Observable<PurchaseResponse> PurchaseObservable() const { return m_purchasedSubject; }

private:
    void SetupItems(const ShopProduct& product, const std::string& highlightedItem);
    void FillItem(ShopBundleItem& view, const ShopProductItem& item) const;
    void SetupDiscountText(int percentage);
    void Buy(const OfferPtr& offer, const OfferGoods& goods, PurchaseContext context);

    // Its first child is the pattern of an item.
    Ref<Transform> m_itemRoot;
    Ref<ShopBundleItem> m_highlightItem;
    Ref<Sprite> m_hardCoinOverride;
    std::vector<ShopBundleItem::IconOverride> m_iconOverrides;
    Ref<SceneObject> m_discountTagRoot;
    Ref<Label> m_discountTagText;
    Ref<Button> m_purchaseButton;
    std::vector<Ref<Label>> m_priceTexts;
    LocalizationKey m_freeKey;
    Ref<PurchaseResultTexts> m_resultTexts;
    Inject<OfferManager> m_offerManager;
    Inject<PurchaseHandler> m_purchaseHandler;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    Subject<PurchaseResponse> m_purchasedSubject;
};
