#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"

namespace Skerry {

class Analytics;

// Store purchases. The only provider on this platform is the simulator: a dialog of the device that takes no money.
// A purchase ends in the backend's wallet, from which the game server credits it.
class Billing : public Service {
public:
    enum class Provider { Default, Simulator, GooglePlay, Itunes, MicrosoftStore, Amazon, DistributionPortal, Steam };

    enum class ErrorCode {
        ErrorNetwork,
        ErrorOther,
        ErrorNotInitialized,
        ErrorOperationCanceled,
        ErrorMigrationFailed,
        ErrorOperationFailed,
        ErrorInsufficientItems,
        ErrorOperationInProgress,
    };

    enum class ProductType { Consumable, Nonconsumable, Subscription };

    using TextMap = std::map<std::string, std::string>;

    struct Price {
        std::string CurrencyCode;
        std::uint64_t PriceAmountMicros = 0;

        std::string ToString() const;
    };

    struct CatalogPrice : Price {
        std::string CountryCode;
        std::string LocalizedPrice;
    };

    struct Product {
        // The id that the shop and offer configurations use.
        std::string VirtualProductName;
        std::string VirtualProductId;
        Billing::ProductType ProductType = ProductType::Consumable;
        std::string StoreProductName;
        std::string StoreProductId;
        Billing::CatalogPrice Price;
        Billing::Price UsdDefaultPrice;
        std::string LocalizedTitle;
        std::map<std::string, unsigned> Items;
        TextMap Properties;
        // A subscription's first period may cost less, for a player who is eligible.
        Billing::CatalogPrice IntroductoryPrice;
        bool EligibleForIntroductoryPrice = false;
        // Such as "P1M"; empty for what is not a subscription.
        std::string SubscriptionPeriod;
        std::vector<std::string> ManageRules;
        // How a product of a campaign may be bought.
        struct CampaignDetails {
            std::string CampaignId;
            int PlayerPurchaseCap = 0;
            int GlobalPurchaseCap = 0;
            int CoolDownMinutes = 0;
            int PurchasesRemaining = 0;
            std::int64_t LastPurchaseTime = 0;
            bool GlobalExhausting = false;
            std::string Status;
        };
        std::optional<CampaignDetails> CampaignProductDetails;
    };

    struct Campaign {
        std::string Name;
        std::string Id;
        std::vector<Product> CampaignProducts;
        std::int64_t StartTime = 0;
        std::int64_t EndTime = 0;
    };

    struct PurchaseInfo {
        enum class PurchaseStatus {
            Succeeded,
            Failed,
            Canceled,
            Pending,
            Restored,
            Waiting,
            Expired,
            Refunded,
            Unavailable
        };

        PurchaseStatus Status = PurchaseStatus::Failed;
        std::string TransactionId;
        Billing::Product Product;
        // The backend's id of the purchase, and the store's.
        std::string PurchaseId;
        std::string StorePurchaseId;
        struct PurchaseMeta {
            TextMap Properties;
            bool IsPersonalized = false;
        } Meta;
    };
    using PurchaseMeta = PurchaseInfo::PurchaseMeta;

    // The player's purchases as the backend keeps them.
    struct WalletService {
        // Paid, and not yet credited by the game server.
        std::vector<PurchaseInfo> Consumables;
        // The store here sells nothing that is kept or renewed, so these stay empty.
        std::vector<PurchaseInfo> NonConsumables;
        std::vector<PurchaseInfo> Subscriptions;
        std::vector<PurchaseInfo> UsedConsumables;
        // Purchases of an older wallet wait to be moved; the backend here has none.
        bool MigrationRequired = false;
        // Pending or waiting.
        std::vector<PurchaseInfo> Unsettled;
    };

    using SuccessCallback = Delegate<>;
    using ErrorCallback = Delegate<void(ErrorCode, const std::string&)>;
    using PurchaseSuccessCallback = Delegate<void(const PurchaseInfo&)>;
    using PurchaseErrorCallback = Delegate<void(ErrorCode, const PurchaseInfo&)>;

    Billing(Session& session, Provider provider);

    // The third callback hears of purchases that complete after their own call has ended, in this run or an earlier
    // one.
    void Initialize(SuccessCallback onSuccess, ErrorCallback onError, PurchaseSuccessCallback onPendingPurchaseSuccess);
    void RefreshCatalog(SuccessCallback onSuccess, ErrorCallback onError);
    void Purchase(const Product& product, PurchaseSuccessCallback onSuccess, PurchaseErrorCallback onError);

    bool IsInitialized() const { return m_initialized; }
    bool OperationInProgress() const { return m_operationInProgress; }
    const std::vector<Product>& GetProducts() const { return m_catalogService.Products; }
    const std::vector<Campaign>& GetCampaigns() const { return m_catalogService.Campaigns; }
    // As it stood at the end of Initialize().
    const WalletService& GetWallet() const { return m_walletService; }

private:
    using PurchaseDone = std::function<void(const PurchaseInfo&)>;

    // The backend's catalog as it was last loaded.
    struct CatalogService {
        std::vector<Product> Products;
        std::vector<Campaign> Campaigns;
    };

    void LoadCatalog(SuccessCallback onSuccess, ErrorCallback onError);
    void LoadWallet(SuccessCallback onSuccess, ErrorCallback onError);
    Product FindProduct(const std::string& id) const;
    void AskStore(const Product& product, PurchaseDone onDone);
    void Validate(const PurchaseInfo& purchase, PurchaseDone onDone);
    void WatchUnsettled(const PurchaseInfo& purchase);
    void KeepToValidate(const PurchaseInfo& purchase);
    void Validated(const std::string& transactionId);
    void SaveToValidate() const;

    CatalogService m_catalogService;
    WalletService m_walletService;
    PurchaseSuccessCallback m_onPendingPurchaseSuccess;
    bool m_initialized = false;
    bool m_operationInProgress = false;
    // The purchases that the store has taken and the backend has not yet settled. They are kept on the device as the
    // store would keep its unfinished transactions, so that a game that ends before the backend answers still delivers
    // them.
    std::vector<PurchaseInfo> m_toValidate;
};

const char* ToString(Billing::ErrorCode code);

namespace BillingImpressionEventsExtension {

// Logs that a product which the backend's rules recommended was shown.
void LogRecommendationImpression(Analytics& analytics, const Billing::Product& product);

} // namespace BillingImpressionEventsExtension

} // namespace Skerry
