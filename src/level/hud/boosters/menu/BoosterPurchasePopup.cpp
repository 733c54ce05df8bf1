#include "level/hud/boosters/menu/BoosterPurchasePopup.h"

#include "backend/operations/OperationResult.h"
#include "config/items/ItemType.h"
#include "config/parameters/MetaGameParameters.h"
#include "economy/floaters/RewardObjectTargets.h"
#include "economy/inventory/Inventory.h"
#include "level/session/ILevelShop.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

#include <algorithm>

DESCRIBE(BoosterPurchasePopup::ImageConfig) {
    FIELDS(BoosterType, Sprite);
    FIELD(TitleLocalizationKey).TextId();
    FIELD(InfoLocalizationKey).TextId();
}

DESCRIBE(BoosterPurchasePopup) {
    FIELDS(m_boosterImage, m_localizedTitleText, m_localizedInfoText, m_localizedPriceText, m_coinsAmount,
           m_amountToBuyText, m_imageConfig, m_coinsChangedEventListener);
    INJECTS(m_rewardObjectTargets, m_inventory, m_shop);
    METHODS(OnClickPurchase, OnClickOpenShop, UpdateValues);
}

namespace {

constexpr const char* Currency = "HardCoin";
constexpr const char* AnalyticsAction = "level_powerup";

} // namespace

void BoosterPurchasePopup::Setup(BoosterType boosterType, const GameParameterDataBase::IngameProduct& product,
                                 Delegate<void(BoosterType)> onPurchaseSuccess) {
    const auto look = std::ranges::find(m_imageConfig, boosterType, &ImageConfig::BoosterType);
    if (look == m_imageConfig.end())
        return Debug::LogError(Format("Cannot find image config for {0}", EnumName(boosterType)));
    m_product = product;
    m_boosterType = boosterType;
    m_onPurchaseSuccess = std::move(onPurchaseSuccess);

    m_boosterImage->SetSprite(look->Sprite);
    m_localizedTitleText->SetText(look->TitleLocalizationKey);
    m_localizedInfoText->SetText(look->InfoLocalizationKey);
    m_amountToBuyText->SetText(Format("x{0}", product.amount));
    m_localizedPriceText->SetArgument("number", product.costAmount);

    m_coinsChangedEventListener.StartListening(this);
    m_coinTarget = m_rewardObjectTargets->FindOrAddTarget(ItemType::Currency, Currency);
    m_coinTarget->OnReachTarget.Add(this, &BoosterPurchasePopup::UpdateCoins);
    UpdateValues();
}

bool BoosterPurchasePopup::ShowPopupPreview(int state) {
    if (state >= std::ssize(m_imageConfig)) return false;
    const BoosterType type = m_imageConfig[state].BoosterType;
    const auto* product = m_metaGameParameters->Data().GetIngameProduct(EnumName(type));
    if (product) Setup(type, *product, {});
    return product != nullptr;
}

void BoosterPurchasePopup::Close() {
    Super::Close();
    StopCountingCoins();
}

void BoosterPurchasePopup::CloseImmediate() {
    Super::CloseImmediate();
    StopCountingCoins();
}

void BoosterPurchasePopup::OnDestroy() {
    StopCountingCoins();
    Super::OnDestroy();
}

void BoosterPurchasePopup::StopCountingCoins() {
    m_coinsChangedEventListener.StopListening();
    if (m_coinTarget && m_rewardObjectTargets) m_rewardObjectTargets->RemoveTarget(m_coinTarget);
    m_coinTarget = nullptr;
}

void BoosterPurchasePopup::OnClickPurchase() {
    if (m_boosterType == BoosterType::None || IsClosing()) return;
    if (m_inventory->GetCoins() < m_product.costAmount) return OpenShopPopup();
    if (m_inventory->ApplyInventoryPurchaseOperation(m_product.productID) != ClientOperations::OperationResult::Succeed)
        return;
    SendAnalytics();
    m_onPurchaseSuccess(m_boosterType);
    Close();
}

void BoosterPurchasePopup::OnClickOpenShop() {
    OpenShopPopup();
}

void BoosterPurchasePopup::OpenShopPopup() {
    m_shop->VisitShop("level_buy_boosters", {});
}

void BoosterPurchasePopup::SendAnalytics() const {
    const std::string name = Strings::ToLower(EnumName(m_boosterType));
    const std::string subAction = "level_powerup_" + name;
    const int paidCoins = std::min(m_product.costAmount, m_inventory->GetPaidCoins());
    Inventory::SendCurrencyUseAnalytics(m_product.costAmount, paidCoins, m_product.amount, Currency, AnalyticsAction,
                                        subAction, subAction);
    Inventory::SendItemGainAnalytics(name, m_product.amount, AnalyticsAction, subAction, "booster_popup");
}

void BoosterPurchasePopup::UpdateCoins(int coinsAdded) {
    m_currentCoinsShowing += coinsAdded;
    UpdateValues();
}

// Coins that are still flying here are counted as they arrive.
void BoosterPurchasePopup::UpdateValues() {
    if (m_inventory->IsInit() && (!m_coinTarget || m_coinTarget->FliersActive == 0)) {
        const int coins = m_inventory->GetCoins();
        if (coins < m_currentCoinsShowing) EventManager::Send(Event_UIAudio_Custom("ui_resource_buy"));
        m_currentCoinsShowing = coins;
    }
    m_coinsAmount->SetText(Kestrom::Localizer::Number(m_currentCoinsShowing));
}
