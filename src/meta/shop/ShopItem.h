/*
 * Declares a shop card that shows one product and hands its id to a callback when pressed. The
 * card keeps its own copy of the product and of the callback, so the caller's data need not
 * outlive SetData. Its press subscription lives from awake to destruction.
 */
#pragma once

#include "backend/kit/Billing.h"
#include "economy/rules/ShopConfigData.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class Image;
class Label;
class LocalizedRichText;
class SceneObjectFactory;
class ShopBundleItem;
class ShopManager;
class ShopSpriteMapping;

namespace Meta {

// The card of one product in the shop. Its object takes the product's id as its name.
class ShopItem : public Behaviour {
    DESCRIBED(ShopItem, Behaviour)

public:
    // Both products must stand for the same item, since the price comes from the second and the
    // rest from the first.
    void SetData(const ShopProduct& product, const Skerry::Billing::Product& catalogProduct,
                 Delegate<void(const std::string& productId)> onPurchase);
    void SetButtonClickable(bool clickable);
    // For the localization pictures: a card with these texts and no price.
    void DebugSetData(const std::string& ribbonTextId, const std::string& tagTextId);

private:
    void OnAwake() override;
    // Ends the press subscription, whose callback captures this card and must not run after it is
    // gone.
    void OnDestroy() override { m_compositeDisposables.End(); }
    void OnClick();
    void ShowItems(const ShopProduct& product);
    void ShowTag(const std::string& productId);
    void ShowHighlight(bool isHighlighted);

    Ref<Button> m_purchaseButton;
    Ref<Image> m_icon;
    Ref<Label> m_amountCoins;
    Ref<SceneObject> m_tagContainer;
    Ref<LocalizedRichText> m_tagText;
    Ref<SceneObject> m_golderFrame;
    Ref<SceneObject> m_bigRibbon;
    Ref<SceneObject> m_smallRibbon;
    Ref<LocalizedRichText> m_ribbonText;
    Ref<Label> m_price;
    Ref<Transform> m_bundleContainer;
    // ShowItems makes one view from it for each bundle item that is not in the main amount label.
    Ref<ShopBundleItem> m_coinShopBundleItemTemplate;
    Inject<ShopSpriteMapping> m_shopSpriteMapping;
    Inject<ShopManager> m_shopManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Lifetime m_compositeDisposables;
    ShopProduct m_shopProduct;
    // Empty until SetData, and tested before each call.
    Delegate<void(const std::string& productId)> m_clickHandler;
};

} // namespace Meta
