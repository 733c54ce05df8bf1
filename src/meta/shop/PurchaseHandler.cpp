/*
 * Turns the callbacks of the payments and the flushes of the operation queue into streams.
 * Start-up joins a server sync with the store's initialization, a purchase carries the store's
 * response, and a free claim is queued as an operation and then flushed. Bundles from free claims
 * are read from the inventory and shown in the bought popup, which also lists the items of a
 * failed purchase.
 */
#include "meta/shop/PurchaseHandler.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/InventoryOperations.h"
#include "backend/session/SkerryServices.h"
#include "core/events/records/ShopEvents.h"
#include "economy/inventory/Inventory.h"
#include "engine/reflect/Describe.h"
#include "meta/shop/ShopIAPBoughtPopup.h"
#include "services/payments/SkerryPayments.h"

using FlushException = ClientOperationManager::SkerryFlushException;

DESCRIBE(PurchaseHandler) {
    INJECTS(m_clientOperationManager, m_inventory, m_skerryServices);
}

Observable<> PurchaseHandler::Initialize() {
    // Both calls are made before either has to end, so the two waits overlap instead of adding up.
    return Streams::WhenAll<Unit>({SyncServer(), InitializePayments()});
}

Observable<> PurchaseHandler::InitializeEvenIfUnsynced() {
    // Only the flush exception is turned into a tick. A PaymentInitializationException still
    // reaches the subscriber.
    return Initialize().Catch<FlushException>([] { return Streams::Just(); });
}

Observable<> PurchaseHandler::SyncServer() {
    if (m_clientOperationManager->CurrentSyncStatus() == ClientOperationManager::SyncStatus::Ok) return Streams::Just();
    return m_clientOperationManager->FlushAsObservable();
}

Observable<> PurchaseHandler::InitializePayments() {
    const Ref<SkerryPayments> payments = m_skerryServices->SkerryPayments();
    // The subject replays, so the outcome is kept even if the payments call back before this
    // method returns.
    const ReplaySubject<> ready;
    payments->InitializePayments({this, [payments, ready] {
                                      // The callback carries no result, so success has to be read
                                      // from the state of the payments.
                                      if (payments->IsInitialized()) {
                                          ready.CompleteWith();
                                      } else {
                                          ready.Fail(PaymentInitializationException());
                                      }
                                  }});
    return ready;
}

Observable<PurchaseResponse> PurchaseHandler::Purchase(const Skerry::Billing::Product& product,
                                                       const PurchaseContext& context) {
    const ReplaySubject<PurchaseResponse> outcome;
    m_skerryServices->SkerryPayments()->TryPurchase(
        product, context, {this, [outcome](const PurchaseResponse& response) { outcome.CompleteWith(response); }});
    return outcome;
}

Observable<PurchaseResponse> PurchaseHandler::ClaimForFree(const std::string& productId) {
    // Applied before the flush, so that this flush carries it. A flush exception becomes an
    // ordinary Failed response, and subscribers need no error path for it.
    m_clientOperationManager->Apply<ClientOperations::FreeShopProductClaimOperation>(productId);
    return m_clientOperationManager->FlushAsObservable()
        .Map([] {
            return PurchaseResponse{PurchaseInfoData{PurchaseStatus::Succeeded}, true};
        })
        .Catch<FlushException>([] {
            return Streams::Just(PurchaseResponse{PurchaseInfoData{PurchaseStatus::Failed}, false});
        });
}

void PurchaseHandler::CheckForUnclaimedFreeBundle() {
    // Without such a bundle no popup is shown and no event is sent. With one, the event waits for
    // the claim.
    if (const auto bundle = m_inventory->GetBundle(BundleSourceType::FreeShopProduct)) {
        ShopIAPBoughtPopup::ShowClaim(*bundle, [] { EventManager::Send(Event_StorePurchaseCompleted()); });
    }
}

void PurchaseHandler::ShowPurchaseFailedPopup(const std::vector<ShopProductItem>& items, const std::string& titleId,
                                              const std::string& messageId) const {
    // This reward is for display: ShowFailure sets the popup up with the claim off.
    const PaddockMeta::Reward unbought({}, CreateRewardItemList(items), {});
    ShopIAPBoughtPopup::ShowFailure(unbought, titleId, messageId,
                                    [] { EventManager::Send(Event_StorePurchaseCompleted()); });
}

std::vector<RewardItem> PurchaseHandler::CreateRewardItemList(const std::vector<ShopProductItem>& items) {
    std::vector<RewardItem> list;
    for (const ShopProductItem& item : items) {
        list.emplace_back(item.type, item.amount, item.itemID);
    }
    return list;
}
