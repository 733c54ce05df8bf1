#pragma once

#include "config/items/BoosterType.h"
#include "config/parameters/GameParameterDataBase.h"
#include "ui/popups/Popup.h"

#include "core/events/assets/GameEventListener.h"
#include "engine/inject/Inject.h"

#include <memory>
#include <string>
#include <vector>

class ILevelShop;
class Image;
class Inventory;
class Label;
class LocalizedRichText;
class RewardObjectTargets;
class Sprite;
struct RewardObjectTargetDefinition;

// Sells a pack of one booster for coins, in the middle of a level. Without enough of them it opens the shop.
class BoosterPurchasePopup : public UI::Popup {
    DESCRIBED(BoosterPurchasePopup, UI::Popup)

public:
    struct ImageConfig {
        DESCRIBED(ImageConfig)

        ::BoosterType BoosterType = ::BoosterType::None;
        Ref<::Sprite> Sprite;
        std::string TitleLocalizationKey;
        std::string InfoLocalizationKey;
    };

    void Setup(BoosterType boosterType, const GameParameterDataBase::IngameProduct& product,
               Delegate<void(BoosterType)> onPurchaseSuccess);
    bool ShowPopupPreview(int state) override;
    // Both stop counting coins at once, while the popup may still be on its way out.
    void Close() override;
    void CloseImmediate() override;

private:
    void OnDestroy() override;
    void StopCountingCoins();
    void OnClickPurchase();
    void OnClickOpenShop();
    void OpenShopPopup();
    void SendAnalytics() const;
    void UpdateCoins(int coinsAdded);
    void UpdateValues();

    Ref<Image> m_boosterImage;
    Ref<LocalizedRichText> m_localizedTitleText;
    Ref<LocalizedRichText> m_localizedInfoText;
    Ref<LocalizedRichText> m_localizedPriceText;
    Ref<Label> m_coinsAmount;
    Ref<Label> m_amountToBuyText;
    std::vector<ImageConfig> m_imageConfig;
    GameEventListener m_coinsChangedEventListener;
    Inject<RewardObjectTargets> m_rewardObjectTargets;
    Inject<Inventory> m_inventory;
    Inject<ILevelShop> m_shop;

    GameParameterDataBase::IngameProduct m_product;
    BoosterType m_boosterType = BoosterType::None;
    Delegate<void(BoosterType)> m_onPurchaseSuccess;
    std::shared_ptr<RewardObjectTargetDefinition> m_coinTarget;
    int m_currentCoinsShowing = 0;
};
