#pragma once

#include <vector>

#include "meta/shop/ShopBasePopup.h"

class DynamicShopItemsVisualsController;
class ILocalizer;
class Inventory;
class Label;
class LayoutGroup;
class MoreShopItem;
class SceneObjectFactory;
class RectTransform;
class ScrollView;
namespace Meta {
class ShopItem;
}

// The store: bundles on large cards, then a group of coin packs on small ones. It opens on the highlighted products,
// and a "more" button widens that to all the visible ones.
class ShopPopup : public ShopBasePopup {
    DESCRIBED(ShopPopup, ShopBasePopup)

public:
    // Objects of the popup itself.
    struct ObjectLinks {
        DESCRIBED(ObjectLinks)

        Ref<ScrollView> m_scroller;
        // The column that holds the row of cards, whose sides are widened to the screen's.
        Ref<RectTransform> m_coinSection;
        Ref<Transform> m_coinItemParent;
    };

    // What the list is made of.
    struct TemplateLinks {
        DESCRIBED(TemplateLinks)

        Ref<Meta::ShopItem> m_coinItemLargeTemplate;
        Ref<Meta::ShopItem> m_coinItemSmallTemplate;
        Ref<LayoutGroup> m_smallItemGroupTemplate;
        Ref<MoreShopItem> m_moreItemsTemplate;
    };

    static Ref<ShopPopup> Open(std::string landingScreen);
    // For the localization pictures: the packs' group with its "more" card, and three bundles with their ribbons.
    void InitMockShopForScreenshots();

private:
    void OnStart() override;
    void OnDisappearing() override;
    void LockButtons() override { SetButtonsClickable(false); }
    void UnlockButtons() override { SetButtonsClickable(true); }
    void SetButtonsClickable(bool clickable);

    void CreateShop();
    void CreateShopItems(bool fullList);
    void FitCoinSectionPadding();
    void ClearCoinShop();
    void InitCoinShop(bool fullList);
    void CreateShopItem(const ShopProduct& product, const Ref<Meta::ShopItem>& original, Transform* container);
    void InitializeShopItem(const Ref<Meta::ShopItem>& original, Transform* parent, const ShopProduct& product,
                            const Skerry::Billing::Product& catalogProduct);
    Transform* CreateSmallItemContainer();
    void MoreItemsClicked() { CreateShopItems(true); }

    ObjectLinks m_objectLinks;
    TemplateLinks m_templateLinks;
    Ref<Label> m_currentCoins;
    Ref<DynamicShopItemsVisualsController> m_visualsController;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<Inventory> m_inventory;
    Inject<ILocalizer> m_localizer;

    std::vector<Ref<Meta::ShopItem>> m_shopItemsViews;
    std::vector<ShopProduct> m_coinItems;
    std::vector<ShopProduct> m_highlightedItems;
    std::vector<ShopProduct> m_visibleItems;
    // The group of the single-item packs and the "more" card.
    Ref<RectTransform> m_smallItemContainer;
    // The coin section's left and right padding, measured once for the popup; negative until then.
    int m_padding = -1;
};
