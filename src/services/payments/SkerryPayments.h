#pragma once

#include <memory>
#include <vector>

#include "backend/requests/ISystemState.h"
#include "backend/session/ISkerryPayments.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "services/payments/PurchaseInfoData.h"

class ClientOperationManager;
class GameEvent;
class IUserPrefs;
class IInventory;
class IOfferClock;
class IPurchaseClaims;
class IShopManager;
class SkerryService;

// The game's one door to store purchases. Nothing bought is ever credited here: after the store's success the game
// server is asked to look into the wallet, and answers with a bundle, which the player claims in a popup.
class SkerryPayments : public Behaviour, public ISystemState, public ISkerryPayments {
    DESCRIBED(SkerryPayments, Behaviour)

public:
    using Product = Skerry::Billing::Product;
    using PurchaseCallback = Delegate<void(const PurchaseResponse&)>;

    void Init(Skerry::Session& session) override;
    void CleanUp() override;
    void DisposePaymentSystem();

    PaymentStatus CurrentPaymentStatus() const override { return m_status; }
    bool IsInitialized() const override { return m_status == PaymentStatus::Initialized; }
    void InitializePayments(Delegate<> onComplete = {}) override;

    bool HasCatalog() const { return m_billing && m_billing->IsInitialized(); }
    // The plain products, then those of each campaign.
    std::vector<Product> GetCatalog() const;
    Observable<> RefreshCatalog();

    // Tries once to initialise, if need be. Offline it calls back at once.
    void TryPurchase(const Product& product, const PurchaseContext& context, PurchaseCallback callback);
    // Shows the bought bundles for claiming, one after another.
    void CheckForUnclaimedIAPs();

    std::string GetSystemState() const override;

private:
    using PurchaseInfo = Skerry::Billing::PurchaseInfo;

    Routine CoInitializePayments();
    void RetryPurchase(const Product& product, const PurchaseContext& context, PurchaseCallback callback);
    // A purchase that was pending has gone through.
    void OnPurchaseSuccess(const PurchaseInfo& purchase);
    Routine CollectPurchase(PurchaseInfo purchase, PurchaseContext context, PurchaseCallback callback);
    bool IsOnline() const;
    // Logs an error with the frame and the time since start; other messages are not kept.
    static void DebugMsg(const std::string& message, bool isError);

    // Gives the count before this one.
    int CountPurchase(PurchaseStatus status);
    void SendIAPAnalyticEvent(const PurchaseInfo& purchase, const PurchaseContext& context);
    void SendIAPFailAnalyticEvent(const PurchaseInfo& purchase);

    Ref<GameEvent> m_networkErrorEvent;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<IInventory> m_inventory;
    Inject<IUserPrefs> m_userPrefs;
    Inject<IShopManager> m_shopManager;
    Inject<SkerryService> m_skerryService;
    Inject<IOfferClock> m_offerManager;
    Inject<IPurchaseClaims> m_purchaseClaims;

    PaymentStatus m_status = PaymentStatus::None;
    std::unique_ptr<Skerry::Billing> m_billing;
    // Set by Init only; the system state reports it.
    PurchaseStatus m_lastPurchaseStatus = PurchaseStatus::Succeeded;
};
