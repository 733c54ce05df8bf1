/*
 * Runs a store screen's start-up and its purchases. Start-up first syncs the game server, then
 * waits for the store, and ends either in the caller's success callback or in an error and the
 * closing of the screen. A purchase locks the buttons and puts up a spinner until the response
 * comes, then unlocks them and shows texts if the response needs explaining. The result texts
 * asset decides which responses do.
 */
#include "meta/shop/ShopBasePopup.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/session/SkerryServices.h"
#include "core/events/records/BackendEvents.h"
#include "core/events/records/ShopEvents.h"
#include "economy/config/ShopManager.h"
#include "engine/reflect/Describe.h"
#include "meta/shop/PurchaseHandler.h"
#include "meta/shop/PurchaseResultTexts.h"
#include "meta/shop/ShopErrorPopup.h"
#include "meta/shop/ShopIAPBoughtPopup.h"
#include "services/payments/SkerryPayments.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/SpinnerPopup.h"

DESCRIBE(ShopBasePopup) {
    FIELDS(m_loadingSpinner, m_errorMessage, m_storeGoogleKey, m_resultTexts);
    INJECTS(m_clientOperationManager, m_shopManager, m_skerryServices);
}

Routine ShopBasePopup::CoInitialization(Delegate<> onSuccess, bool showSpinner) {
    if (showSpinner) {
        // Hides an error left from an earlier attempt, so that it does not stand beside the
        // spinner.
        SetErrorMessageState(false);
        m_loadingSpinner->SetActive(true);
    }

    const bool isSynced = co_await SyncServer();
    // The store is asked only after a successful sync. `isSynced` later tells the two failures
    // apart: false leads to the network error, true to the store's error popup.
    if (isSynced) co_await WaitForPaymentInitialization();
    m_loadingSpinner->SetActive(false);
    // The wait above ends on failure too, as its callback carries no result, so readiness is
    // checked here.
    if (isSynced && m_skerryServices->SkerryPayments()->IsInitialized()) {
        onSuccess();
        co_return;
    }

    SetErrorMessageState(true);
    if (isSynced) {
        ShowInitializationErrorPopup();
    } else {
        EventManager::Send(NetworkError());
    }
    Close();
}

Task<bool> ShopBasePopup::SyncServer() {
    if (m_clientOperationManager->CurrentSyncStatus() == ClientOperationManager::SyncStatus::Ok) co_return true;
    // Bridges the callback to the coroutine. As the subject replays, a flush that calls back at
    // once is not missed by the later `co_await`.
    const ReplaySubject<bool> flushed;
    m_clientOperationManager->Flush({this, [flushed](bool success) { flushed.CompleteWith(success); }});
    co_return co_await flushed;
}

// The store's start-up belongs to the payments, and goes on if the shop is closed meanwhile.
Routine ShopBasePopup::WaitForPaymentInitialization() {
    const ReplaySubject<> ended;
    m_skerryServices->SkerryPayments()->InitializePayments({this, [ended] { ended.CompleteWith(); }});
    co_await ended;
}

void ShopBasePopup::OnPurchaseClicked(const std::string& productId) {
    const auto catalogProduct = m_shopManager->GetCatalogProduct(productId);
    const auto shopProduct = m_shopManager->GetShopProducts(productId);
    // A product unknown to either source must end here, before the lock and the spinner, because
    // no response would come to undo them.
    if (!catalogProduct || !shopProduct) return;

    LockButtons();
    const Ref<SpinnerPopup> spinner = PopupHost::GetOpenedPopup<SpinnerPopup>(/*showIfNotOpen=*/true);
    spinner->SetMessage("SHOP/processing");

    // The spinner owns the callback, so that it is never left on screen.
    const auto onResponse = [spinner, shop = Ref(this), product = *shopProduct](const PurchaseResponse& response) {
        // The spinner closes whether or not the shop still exists; only the handling of the
        // outcome needs the shop. The product was captured by value, so it is still valid by then.
        spinner->Close();
        if (shop) shop->HandlePurchaseStatus(product, response);
    };
    m_skerryServices->SkerryPayments()->TryPurchase(*catalogProduct, {m_landingScreen}, {spinner, onResponse});
}

void ShopBasePopup::HandlePurchaseStatus(const ShopProduct& product, const PurchaseResponse& response) {
    // Done for every status, so that a shop which stays open after the response can be used again.
    UnlockButtons();
    if (response.IsSold()) Close();
    if (const auto texts = m_resultTexts->TextsFor(response)) {
        ShowPurchaseFailedPopup(product.bundleItems, texts->title.Value, texts->message.Value);
    }
}

void ShopBasePopup::ShowPurchaseFailedPopup(const std::vector<ShopProductItem>& items, const std::string& titleId,
                                            const std::string& messageId) const {
    const PaddockMeta::Reward unbought({}, PurchaseHandler::CreateRewardItemList(items), {});
    ShopIAPBoughtPopup::ShowFailure(unbought, titleId, messageId,
                                    [] { EventManager::Send(Event_StorePurchaseCompleted()); });
}

void ShopBasePopup::SetErrorMessageState(bool visible) {
    // Set before the label is shown, so that the store's name is in place when the text appears.
    m_errorMessage->SetLocalizableArgument("storeName", m_storeGoogleKey.Value);
    m_errorMessage->GetSceneObject()->SetActive(visible);
}

void ShopBasePopup::ShowInitializationErrorPopup() {
    // An error popup that is already open is left as it is, and no second one is stacked on it.
    if (!PopupHost::IsOpen<ShopErrorPopup>()) PopupHost::Show<ShopErrorPopup>()->UseInitializationFailedMessage();
}
