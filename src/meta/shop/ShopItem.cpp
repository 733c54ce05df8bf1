/*
 * Fills a product's card and reports its presses. The shop product supplies the name, icon and
 * items, the catalog product the price, and the shop manager the tag and the highlight. The coins
 * of a bundle go to the main amount label, and its other items become rows made from a template.
 * The button is wired once on awake, and a press passes the product's id to the handler that
 * SetData stored.
 */
#include "meta/shop/ShopItem.h"

#include "core/util/scene/AddView.h"
#include "core/util/scene/SceneObjectExtensions.h"
#include "economy/config/ShopManager.h"
#include "economy/inventory/Inventory.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "meta/shop/ShopBundleItem.h"
#include "services/payments/PurchaseInfoData.h"
#include "ui/localization/labels/LocalizedRichText.h"

using SceneObjectExtensions::Activate;

DESCRIBE(Meta::ShopItem) {
    FIELDS(m_purchaseButton, m_icon, m_amountCoins, m_tagContainer, m_tagText, m_price);
    FIELDS(m_bundleContainer, m_coinShopBundleItemTemplate);
    // A card's layout may leave these out, which is why the ribbon's text is tested before each
    // use.
    OPTIONAL_FIELDS(m_golderFrame, m_bigRibbon, m_smallRibbon, m_ribbonText);
    INJECTS(m_shopSpriteMapping, m_shopManager, m_sceneObjectFactory);
}

namespace Meta {

void ShopItem::SetData(const ShopProduct& product, const Skerry::Billing::Product& catalogProduct,
                       Delegate<void(const std::string&)> onPurchase) {
    GetSceneObject()->SetName(product.productId);
    m_clickHandler = std::move(onPurchase);
    m_shopProduct = product;

    // A product without an icon of its own keeps the picture that the card already has.
    if (const Ref<Sprite> icon = m_shopSpriteMapping->GetIAPProductIcon(product.iconId)) m_icon->SetSprite(icon);
    if (m_ribbonText) m_ribbonText->SetText(product.name);
    m_price->SetText(BillingProductExtensions::GetPriceString(catalogProduct));
    ShowItems(product);
    ShowTag(product.productId);
    ShowHighlight(m_shopManager->IsExtraHighlightProduct(product.productId));
}

void ShopItem::OnAwake() {
    // The handler is looked up at the press and not captured here, so SetData can come later or
    // replace it.
    m_purchaseButton->Clicks().Subscribe(m_compositeDisposables, [this] { OnClick(); });
}

void ShopItem::OnClick() {
    // A press before SetData finds no handler and does nothing.
    if (m_clickHandler) m_clickHandler(m_shopProduct.productId);
}

void ShopItem::DebugSetData(const std::string& ribbonTextId, const std::string& tagTextId) {
    if (m_ribbonText) m_ribbonText->SetText(ribbonTextId);
    // An empty id hides the tag, and its text is then left untouched.
    if (Activate(m_tagContainer, !tagTextId.empty())) m_tagText->SetText(tagTextId);
    m_price->SetText("-");
}

void ShopItem::SetButtonClickable(bool clickable) {
    m_purchaseButton->SetInteractable(clickable);
}

void ShopItem::ShowItems(const ShopProduct& product) {
    const ShopProductItem* coins = product.GetBundleItem(ItemType::Currency, ItemIds::CurrencyHardCoin);
    // A bundle without coins clears the label, so that no placeholder amount remains.
    m_amountCoins->SetText(coins ? Inventory::GetItemCountText(coins->type, coins->itemID, coins->amount) : "");
    for (const ShopProductItem& item : product.bundleItems) {
        // Compares addresses and not item ids, so exactly the entry shown in the main label is
        // skipped. Coins and two other items give one label and two rows.
        if (&item != coins)
            AddView(*m_sceneObjectFactory, m_coinShopBundleItemTemplate, m_bundleContainer)->SetData(item);
    }
}

void ShopItem::ShowTag(const std::string& productId) {
    using Tag = ShopManager::ShopProductTag;
    const Tag tag = m_shopManager->GetShopProductTag(productId);
    if (Activate(m_tagContainer, tag != Tag::None)) {
        // Each tag other than None and BestValue reads as popular, so a new tag would need its own
        // text here.
        m_tagText->SetText(tag == Tag::BestValue ? "SHOP/bestValue" : "SHOP/popular");
    }
}

void ShopItem::ShowHighlight(bool isHighlighted) {
    // The frame and the big ribbon go together, and the small ribbon is their opposite, so a card
    // shows one ribbon at a time.
    Activate(m_golderFrame, isHighlighted);
    Activate(m_bigRibbon, isHighlighted);
    Activate(m_smallRibbon, !isHighlighted);
}

} // namespace Meta
