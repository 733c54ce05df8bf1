#pragma once

#include <string>
#include <vector>

#include "economy/rules/ShopConfigData.h"
#include "services/payments/PurchaseInfoData.h"
#include "ui/localization/LocalizationKey.h"
#include "ui/popups/Popup.h"

class ClientOperationManager;
class LocalizedRichText;
class PurchaseResultTexts;
class ShopManager;
class SkerryServices;
struct ShopProduct;

// What a store screen needs in order to sell: a start-up that waits for the game server and the store, and the road of
// one purchase from the tap to its outcome.
class ShopBasePopup : public UI::Popup {
    DESCRIBED(ShopBasePopup, UI::Popup)

public:
    // Where the shop was opened from, for the analytics.
    void SetData(std::string landingScreen) { m_landingScreen = std::move(landingScreen); }

protected:
    virtual void LockButtons() {}
    virtual void UnlockButtons() {}

    // When either cannot be had, it says so and closes instead of calling back.
    void WaitForInitialization(Delegate<> onSuccess, bool showSpinner) {
        StartRoutine(CoInitialization(std::move(onSuccess), showSpinner));
    }
    void OnPurchaseClicked(const std::string& productId);

    Inject<ShopManager> m_shopManager;
    Inject<SkerryServices> m_skerryServices;
    std::string m_landingScreen;

private:
    Routine CoInitialization(Delegate<> onSuccess, bool showSpinner);
    // Whether the server is in sync afterwards.
    Task<bool> SyncServer();
    Routine WaitForPaymentInitialization();
    void HandlePurchaseStatus(const ShopProduct& product, const PurchaseResponse& response);
    void ShowPurchaseFailedPopup(const std::vector<ShopProductItem>& items, const std::string& titleId,
                                 const std::string& messageId) const;
    void SetErrorMessageState(bool visible);
    void ShowInitializationErrorPopup();

    Ref<SceneObject> m_loadingSpinner;
    Ref<LocalizedRichText> m_errorMessage;
    LocalizationKey m_storeGoogleKey;
    Ref<PurchaseResultTexts> m_resultTexts;
    Inject<ClientOperationManager> m_clientOperationManager;
};
