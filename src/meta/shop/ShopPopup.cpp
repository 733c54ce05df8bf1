/*
 * Builds the shop's row of cards from the shop manager's products, and rebuilds it whole when the
 * player asks for more. The first build waits for initialization, shows the highlighted products
 * and then reports the opening; the "more" card runs the same build again with the visible ones. A
 * build has a fixed order: padding, product lists, clearing, new cards, layout, scroll position,
 * and last the data for the visuals controller. The product cards are also kept in a list of their
 * own, through which their buttons are locked and unlocked.
 */
#include "meta/shop/ShopPopup.h"

#include "backend/kit/Analytics.h"
#include "backend/session/SkerryServices.h"
#include "core/util/platform/ScreenUtils.h"
#include "core/util/scene/AddView.h"
#include "economy/config/ShopManager.h"
#include "economy/inventory/Inventory.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "meta/shop/DynamicShopItemsVisualsController.h"
#include "meta/shop/MoreShopItem.h"
#include "meta/shop/ShopItem.h"
#include "ui/localization/ILocalizer.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ShopPopup::ObjectLinks) {
    FIELDS(m_scroller, m_coinSection, m_coinItemParent);
}

DESCRIBE(ShopPopup::TemplateLinks) {
    FIELDS(m_coinItemLargeTemplate, m_coinItemSmallTemplate, m_smallItemGroupTemplate, m_moreItemsTemplate);
}

DESCRIBE(ShopPopup) {
    FIELDS(m_objectLinks, m_templateLinks, m_currentCoins, m_visualsController);
    INJECTS(m_sceneObjectFactory, m_inventory, m_localizer);
    METHODS(InitMockShopForScreenshots);
}

Ref<ShopPopup> ShopPopup::Open(std::string landingScreen) {
    const Ref<ShopPopup> shop = PopupHost::Show<ShopPopup>();
    shop->SetData(std::move(landingScreen));
    return shop;
}

void ShopPopup::OnStart() {
    Super::OnStart();
    // The balance is filled in at once, while the cards wait for initialization.
    m_currentCoins->SetText(Kestrom::Localizer::Number(m_inventory->GetCoins()));
    WaitForInitialization({this, &ShopPopup::CreateShop}, /*showSpinner=*/true);
}

void ShopPopup::OnDisappearing() {
    Super::OnDisappearing();
    m_visualsController->Hide();
}

void ShopPopup::SetButtonsClickable(bool clickable) {
    // Reaches the product cards alone, since the "more" card is not put in this list.
    for (const Ref<Meta::ShopItem>& view : m_shopItemsViews) {
        view->SetButtonClickable(clickable);
    }
}

void ShopPopup::CreateShop() {
    CreateShopItems(false);
    m_visualsController->Show();

    const std::vector<ShopProduct> highlighted = m_shopManager->GetShopProductsHighlight();
    // A missing place is reported as an empty id: with one highlighted product, the first id is
    // that product's and the second is "".
    const auto idAt = [&](std::size_t place) { return place < highlighted.size() ? highlighted[place].productId : ""; };
    m_shopManager->SendShopOpenAnalytics(m_landingScreen, idAt(0), idAt(1));
}

void ShopPopup::CreateShopItems(bool fullList) {
    FitCoinSectionPadding();
    m_coinItems = m_shopManager->GetAllProducts();
    m_highlightedItems = m_shopManager->GetShopProductsHighlight();
    m_visibleItems = m_shopManager->GetShopProductsVisible();
    // InitCoinShop only adds, so without this the full list would come on top of the short one.
    ClearCoinShop();
    InitCoinShop(fullList);

    // The row reads from the right by itself, so it starts scrolled there.
    const bool rightToLeft = m_localizer->IsArabic();
    // The new cards must have their sizes before the next two steps: a normalized position is a
    // fraction of the scrollable width, with 0 at the left end and 1 at the right.
    Layout::Flush();
    m_objectLinks.m_scroller->SetNormalizedPosition({rightToLeft ? 1 : 0, 0});
    m_visualsController->CollectItemsData();
}

// The cards are laid out for the reference screen; on a wider one the section's sides take up the difference, so that
// the row keeps its place. It is measured at the first build only: a later one would widen the sides again.
void ShopPopup::FitCoinSectionPadding() {
    const Ref<ColumnLayout> group =
        m_objectLinks.m_coinSection ? m_objectLinks.m_coinSection->GetComponent<ColumnLayout>() : nullptr;
    if (!group) return;
    Insets padding = group->Padding();
    if (m_padding < 0) {
        const auto* parent = dynamic_cast<const RectTransform*>(group->GetTransform()->Parent());
        // Without such a parent the difference in width is zero, and the two sides are merely
        // evened out.
        const int parentWidth = parent ? static_cast<int>(parent->Width()) : ScreenUtils::ReferenceWidth();
        // With a reference width of 1000, a parent of 1200 and sides of 20 and 30, each side
        // becomes (1200 - 1000 + 20 + 30) / 2 = 125. Both together have then grown by the 200 that
        // the parent is wider.
        m_padding = (parentWidth - ScreenUtils::ReferenceWidth() + static_cast<int>(padding.left) +
                     static_cast<int>(padding.right)) /
                    2;
    }
    padding.left = padding.right = static_cast<float>(m_padding);
    group->SetPadding(padding);
}

void ShopPopup::ClearCoinShop() {
    // Emptied together with the row, so that SetButtonsClickable does not go on reaching cards
    // that were removed.
    m_shopItemsViews.clear();
    RemoveViews(m_objectLinks.m_coinItemParent);
}

Transform* ShopPopup::CreateSmallItemContainer() {
    const Ref<LayoutGroup> group =
        AddView(*m_sceneObjectFactory, m_templateLinks.m_smallItemGroupTemplate, m_objectLinks.m_coinItemParent);
    m_smallItemContainer = RectTransform::Of(group);
    return m_smallItemContainer;
}

void ShopPopup::InitCoinShop(bool fullList) {
    Transform* row = m_objectLinks.m_coinItemParent;
    Transform* packs = CreateSmallItemContainer();
    for (const ShopProduct& product : fullList ? m_visibleItems : m_highlightedItems) {
        // A product gets a card only if its id is also among all the products; any other is passed
        // over.
        const bool isShopProduct = std::ranges::any_of(
            m_coinItems, [&](const ShopProduct& known) { return known.productId == product.productId; });
        if (!isShopProduct) continue;
        // Two or more bundle items give a large card directly in the row, one or none a small card
        // inside the packs' group.
        if (product.bundleItems.size() > 1) {
            CreateShopItem(product, m_templateLinks.m_coinItemLargeTemplate, row);
        } else {
            CreateShopItem(product, m_templateLinks.m_coinItemSmallTemplate, packs);
        }
    }
    // The loop needs the group as a parent, so it was made before the bundles. With bundles A and
    // B the row holds packs, A, B up to here, and A, B, packs afterwards.
    packs->SetAsLastSibling();
    // The full list has nothing further to unfold, so only the short one ends in a "more" card.
    if (fullList) return;

    // The packs' columns follow the reading direction by themselves, so the card is read last in either.
    const Ref<MoreShopItem> more = AddView(*m_sceneObjectFactory, m_templateLinks.m_moreItemsTemplate, packs);
    more->SetData({this, &ShopPopup::MoreItemsClicked});
}

void ShopPopup::CreateShopItem(const ShopProduct& product, const Ref<Meta::ShopItem>& original, Transform* container) {
    const auto catalogProduct = m_shopManager->GetCatalogProduct(product.productId);
    // A product that the catalog does not give is left out, with neither a card nor an impression.
    if (!catalogProduct) return;

    InitializeShopItem(original, container, product, *catalogProduct);
    // The card is already in place here, so a null analytics object costs only the logging.
    if (const Ref<Skerry::Analytics> analytics = m_skerryServices->Analytics()) {
        Skerry::BillingImpressionEventsExtension::LogRecommendationImpression(*analytics, *catalogProduct);
    }
}

void ShopPopup::InitializeShopItem(const Ref<Meta::ShopItem>& original, Transform* parent, const ShopProduct& product,
                                   const Skerry::Billing::Product& catalogProduct) {
    const Ref<Meta::ShopItem> view = AddView(*m_sceneObjectFactory, original, parent);
    view->SetData(product, catalogProduct, {this, [this](const std::string& id) { OnPurchaseClicked(id); }});
    m_shopItemsViews.push_back(view);
}

void ShopPopup::InitMockShopForScreenshots() {
    // Uses fixed texts instead of products, so it needs nothing from the shop manager. The group
    // is not moved to the end here and stays ahead of the three bundles.
    ClearCoinShop();
    Transform* row = m_objectLinks.m_coinItemParent;
    Transform* packs = CreateSmallItemContainer();
    AddView(*m_sceneObjectFactory, m_templateLinks.m_moreItemsTemplate, packs);
    const std::pair<const char*, const char*> bundles[] = {{"SHOP/COIN_PACK/bundle_1", "SHOP/popular"},
                                                           {"SHOP/COIN_PACK/bundle_2", "SHOP/popular"},
                                                           {"SHOP/COIN_PACK/bundle_3", ""}};
    for (const auto& [ribbon, tag] : bundles) {
        AddView(*m_sceneObjectFactory, m_templateLinks.m_coinItemLargeTemplate, row)->DebugSetData(ribbon, tag);
    }
    Layout::Flush();
    m_visualsController->CollectItemsData();
}
