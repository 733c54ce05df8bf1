#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "economy/rewards/Reward.h"
#include "economy/rules/ShopConfigData.h"
#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "services/payments/PurchaseInfoData.h"

class ClientOperationManager;
class Inventory;
class SkerryServices;

// Purchases as streams, for all that sells outside the shop. Each stream starts at the call, gives one value to any
// subscriber, however late, and completes.
class PurchaseHandler : public Object {
    DESCRIBED(PurchaseHandler, Object)

public:
    using PurchaseResponse = ::PurchaseResponse;

    struct PaymentInitializationException : std::runtime_error {
        PaymentInitializationException() : std::runtime_error("Failed to initialize payments") {}
    };

    // Ticks once the game server is in sync and the store is ready, and fails as soon as either cannot be had.
    Observable<> Initialize();
    // The same, except that a failed sync does not keep an offer from showing.
    Observable<> InitializeEvenIfUnsynced();

    Observable<PurchaseResponse> Purchase(const Skerry::Billing::Product& product, const PurchaseContext& context);
    // When the server cannot be reached the answer is Failed, but the claim stays queued and its bundle comes later.
    Observable<PurchaseResponse> ClaimForFree(const std::string& productId);
    void CheckForUnclaimedFreeBundle();
    // Lists the items that were not bought, under the texts that say why.
    void ShowPurchaseFailedPopup(const std::vector<ShopProductItem>& items, const std::string& titleId,
                                 const std::string& messageId) const;
    static std::vector<RewardItem> CreateRewardItemList(const std::vector<ShopProductItem>& items);

private:
    Observable<> SyncServer();
    Observable<> InitializePayments();

    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<Inventory> m_inventory;
    Inject<SkerryServices> m_skerryServices;
};
