/*
 * Takes a purchase from the store to the player's inventory and reports it to analytics.
 * TryPurchase initialises the billing if need be and hands the product to the store. A sale goes
 * on to CollectPurchase, which flushes the client operations and looks for the bought bundle,
 * while a refusal is reported and called back at once. CheckForUnclaimedIAPs runs after successful
 * sends and offers waiting bundles in the claim popup. The paths share m_status, which the
 * initialising routine waits on, and m_billing, which Init creates and CleanUp drops.
 */
#include "services/payments/SkerryPayments.h"

#include <algorithm>

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/IInventory.h"
#include "backend/responses/SeasonalOfferEvent.h"
#include "backend/session/SkerryService.h"
#include "config/build/BuildConfig.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/events/records/ShopEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "core/util/text/StringUtils.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/payments/IOfferClock.h"
#include "services/payments/IPurchaseClaims.h"
#include "services/payments/IShopManager.h"

using Skerry::Billing;

namespace {

constexpr const char* PreviousPurchasesKey = "PreviousIAPPurchases";

// In the order of Billing::Provider.
constexpr std::string_view ProviderNames[] = {"default",        "simulator", "googleplay",         "itunes",
                                              "microsoftstore", "amazon",    "distributionportal", "steam"};

// Matches the lower-cased name against ProviderNames and takes its index as the enum value:
// "GooglePlay" is found at index 2 and becomes the provider numbered 2. An unknown name throws,
// which in Init happens after the clean-up and before the event handler is added.
Billing::Provider ParseProvider(const std::string& name) {
    const auto* found = std::ranges::find(ProviderNames, Strings::ToLower(name));
    if (found == std::end(ProviderNames)) throw std::invalid_argument("Unknown payment provider: " + name);
    return static_cast<Billing::Provider>(found - ProviderNames);
}

const char* ServerResultOf(PurchaseStatus status) {
    switch (status) {
        case PurchaseStatus::Succeeded: return "NoError";
        case PurchaseStatus::Failed: return "ErrorOperationFailed";
        case PurchaseStatus::Canceled: return "ErrorOperationCanceled";
        default: return "ErrorOperationRunning";
    }
}

PurchaseInfoData InfoOf(const Billing::PurchaseInfo& purchase) {
    return {purchase.Status, purchase.TransactionId, purchase.Product.VirtualProductId};
}

std::string Or(const std::string& text, const char* whenEmpty) {
    return text.empty() ? whenEmpty : text;
}

} // namespace

DESCRIBE(SkerryPayments) {
    FIELDS(m_networkErrorEvent);
    INJECTS(m_clientOperationManager, m_inventory, m_userPrefs, m_shopManager, m_skerryService, m_offerManager,
            m_purchaseClaims);
    STATE(m_status);
}

void SkerryPayments::Init(Skerry::Session& session) {
    // Comes first so that a second Init neither keeps the old session's billing nor adds the
    // handler twice.
    CleanUp();
    m_billing = std::make_unique<Billing>(session, ParseProvider(BuildConfig::PaymentProvider()));
    m_lastPurchaseStatus = PurchaseStatus::Succeeded;
    m_clientOperationManager->SendSuccessEvent->OnEvent.Add(this, &SkerryPayments::CheckForUnclaimedIAPs);
}

void SkerryPayments::CleanUp() {
    DisposePaymentSystem();
    if (m_clientOperationManager) {
        m_clientOperationManager->SendSuccessEvent->OnEvent.Remove(this, &SkerryPayments::CheckForUnclaimedIAPs);
    }
    // A routine waiting in CoInitializePayments goes on once the status is no longer Initializing,
    // so this also ends its wait.
    m_status = PaymentStatus::None;
}

void SkerryPayments::DisposePaymentSystem() {
    m_billing.reset();
}

// `onComplete` runs whether the routine ended initialised or failed, so a caller has to look at
// IsInitialized itself, as RetryPurchase does.
void SkerryPayments::InitializePayments(Delegate<> onComplete) {
    CoInitializePayments().AsObservable().Subscribe(this, [onComplete] { onComplete(); });
}

// A caller that comes while a start is under way waits for its outcome, returns if that was a
// success and otherwise makes an attempt of its own. A billing error is not thrown; it is logged
// and shows in m_status.
Routine SkerryPayments::CoInitializePayments() {
    const auto isUnderWay = [this] { return m_status == PaymentStatus::Initializing; };
    if (isUnderWay()) co_await While(isUnderWay);
    if (IsInitialized()) co_return;
    if (!m_billing) {
        m_status = PaymentStatus::Failed;
        co_return;
    }

    const auto onError = [this](Billing::ErrorCode code, const std::string& message) {
        DebugMsg(std::string("[Skerry] Failed to initialize Billing: ") + ToString(code) + " " + message,
                 /*isError=*/true);
        m_status = PaymentStatus::Failed;
    };
    // Set before the call, because a callback that ran inside Initialize would otherwise have its
    // result overwritten, and the wait below would not end.
    m_status = PaymentStatus::Initializing;
    m_billing->Initialize({this, [this] { m_status = PaymentStatus::Initialized; }}, {this, onError},
                          {this, &SkerryPayments::OnPurchaseSuccess});
    co_await While(isUnderWay);
}

// Without a session the list is empty. Nothing is deduplicated: a product in the plain list and in
// one campaign appears twice.
std::vector<Billing::Product> SkerryPayments::GetCatalog() const {
    if (!m_billing) return {};
    std::vector<Product> products = m_billing->GetProducts();
    for (const Billing::Campaign& campaign : m_billing->GetCampaigns()) {
        std::ranges::copy(campaign.CampaignProducts, std::back_inserter(products));
    }
    return products;
}

Observable<> SkerryPayments::RefreshCatalog() {
    // Replays its outcome to late subscribers. Without a session that is essential, as the failure
    // is set before the caller has the observable.
    const ReplaySubject<> refreshed;
    const auto onError = [refreshed](Billing::ErrorCode code, const std::string& message) {
        refreshed.Fail(std::logic_error(Format("Failed to refresh catalog: {0} ({1})", ToString(code), message)));
    };
    if (m_billing) {
        m_billing->RefreshCatalog({this, [refreshed] { refreshed.CompleteWith(); }}, {this, onError});
    } else {
        onError(Billing::ErrorCode::ErrorNotInitialized, "There is no session");
    }
    return refreshed;
}

// The lambdas copy product, context and callback, since the references may be gone when the store
// answers. An initialised billing is used without asking about the connection. Otherwise an online
// player goes through InitializePayments and RetryPurchase, and an offline one gets the network
// error event and an empty response, for which IsSold is false.
void SkerryPayments::TryPurchase(const Product& product, const PurchaseContext& context, PurchaseCallback callback) {
    if (IsInitialized()) {
        const auto onSold = [=, this](const PurchaseInfo& purchase) {
            CollectPurchase(purchase, context, callback).Start(this);
        };
        const auto onRefused = [=, this](Billing::ErrorCode, const PurchaseInfo& purchase) {
            SendIAPFailAnalyticEvent(purchase);
            callback({InfoOf(purchase), false});
        };
        m_billing->Purchase(product, {this, onSold}, {this, onRefused});
    } else if (IsOnline()) {
        InitializePayments({this, [=, this] { RetryPurchase(product, context, callback); }});
    } else {
        m_networkErrorEvent->Raise(this, CallbackData::Create());
        callback({});
    }
}

// Calls TryPurchase only when IsInitialized holds, so that call takes the store branch and does
// not start another round of initialising.
void SkerryPayments::RetryPurchase(const Product& product, const PurchaseContext& context, PurchaseCallback callback) {
    if (HasCatalog() && IsInitialized() && IsOnline()) {
        TryPurchase(product, context, std::move(callback));
    } else {
        callback({});
    }
}

// No caller waits for this purchase, so the callback is empty. The screens are "NONE" because an
// empty landing screen would be sent as "ERROR".
void SkerryPayments::OnPurchaseSuccess(const PurchaseInfo& purchase) {
    CollectPurchase(purchase, {.landingScreen = "NONE", .landingScreenSub1 = "NONE"}, {}).Start(this);
}

// Takes its arguments by value because the routine outlives the call that starts it. The purchase
// counts as completed on both paths, but only one whose bundle is already in the inventory carries
// info and is sent to analytics as "iap".
Routine SkerryPayments::CollectPurchase(PurchaseInfo purchase, PurchaseContext context, PurchaseCallback callback) {
    // Out of the kit's callback.
    co_await NextFrame();

    const ReplaySubject<bool> synced;
    m_clientOperationManager->Flush({this, [synced](bool success) { synced.CompleteWith(success); }},
                                    RequestType::WalletOptional);
    if (co_await synced && m_inventory->HasBundle(BundleSourceType::IAP)) {
        SendIAPAnalyticEvent(purchase, context);
        callback({InfoOf(purchase), true});
    } else {
        callback({std::nullopt, true});
        m_clientOperationManager->SetPendingWalletRequests(m_clientOperationManager->PendingWalletRequests() + 1);
    }
}

// Shows at most one popup per call and is called again at the claim and at the closing, until no
// bundle is left. While a claim is open it does nothing, so repeated sends do not stack popups.
void SkerryPayments::CheckForUnclaimedIAPs() {
    if (m_purchaseClaims->IsClaimOpen()) return;
    const std::optional<InventoryItemBundle> bundle = m_inventory->GetBundle(BundleSourceType::IAP);
    if (!bundle) return;
    // The next bundle waits for this popup to close; the claim tells those who show what the player holds.
    const auto onClaimed = [this] {
        CheckForUnclaimedIAPs();
        EventManager::Send(Event_StorePurchaseCompleted());
    };
    m_purchaseClaims->ShowClaim(*bundle, {this, onClaimed}, {this, &SkerryPayments::CheckForUnclaimedIAPs});
}

bool SkerryPayments::IsOnline() const {
    return m_skerryService->InternetReachability().Value() != NetworkReachability::NotReachable;
}

std::string SkerryPayments::GetSystemState() const {
    return std::to_string(static_cast<int>(m_status)) + std::to_string(static_cast<int>(m_lastPurchaseStatus));
}

void SkerryPayments::DebugMsg(const std::string& message, bool isError) {
    if (!isError) return;
    Debug::LogErrorFormat("[SkerryPayments] ({0}) {1:F2}: {2}", Time::FrameCount(), Time::RealNow(), message);
}

// Raises the count only for a success: with 2 stored, a success returns 2 and stores 3, while a
// failure returns 2 and stores nothing.
int SkerryPayments::CountPurchase(PurchaseStatus status) {
    const int previous = m_userPrefs->GetInt(PreviousPurchasesKey);
    if (status == PurchaseStatus::Succeeded) m_userPrefs->SetInt(PreviousPurchasesKey, previous + 1);
    return previous;
}

// Call it once per purchase, as building the parameters also raises the stored count for a
// succeeded one.
void SkerryPayments::SendIAPAnalyticEvent(const PurchaseInfo& purchase, const PurchaseContext& context) {
    const std::string& productId = BillingProductExtensions::GetId(purchase.Product);
    AnalyticsParameters parameters{
        {"iap_receipt_id", purchase.TransactionId},
        {"iap_product_id", productId},
        {"iap_previous_purchases", std::to_string(CountPurchase(purchase.Status))},
        {"price", ToText(BillingProductExtensions::GetReferencePrice(purchase.Product))},
        {"price_usd", purchase.Product.UsdDefaultPrice.ToString()},
    };

    const Offer* offer = context.offer.get();
    if (offer && offer->OfferSource() == OfferSource::LiveOps) {
        // An offer of another type is logged, and the event still goes out, without these two
        // parameters.
        if (const auto* seasonal = dynamic_cast<const SeasonalOfferConfig*>(offer)) {
            parameters.Set("offer_ordinal", seasonal->OrdinalText());
            parameters.Set("sub_id", seasonal->SubIdText());
        } else {
            Debug::LogError("Expected OfferConfig to be type of " + TypeOf<SeasonalOfferConfig>().Name() +
                            "', but it was of type '" + TypeOf<Offer>().Name() + "'");
        }
    }
    // An offer puts "offer" in place of both the shop's category and the landing screen, and only
    // then is origin_screen sent.
    parameters.Set("iap_category", offer ? "offer" : m_shopManager->GetProductCategory(productId));
    if (offer) parameters.Set("origin_screen", Or(context.originScreen, "ERROR"));
    parameters.Set("landing_screen", offer ? "offer" : Or(context.landingScreen, "ERROR"));
    parameters.Set("landing_screen_sub1", Or(context.landingScreenSub1, "0"));
    const TimeSpan timeLeft = offer ? m_offerManager->GetTimeLeft(*offer) : TimeSpan::Zero();
    // Whole seconds, cut towards zero: 90.7 is sent as "90" and, after the sale's end, -3.2 as
    // "-3".
    parameters.Set("offer_time_left", std::to_string(static_cast<std::int64_t>(timeLeft.TotalSeconds())));
    parameters.Set("offer", offer ? "1" : "0");
    parameters.Set("trigger", offer ? StringUtils::PascalCaseToSnakeCase(EnumName(offer->triggerType)) : "0");
    parameters.Set("trigger_value", "0");
    parameters.Set("server_result", ServerResultOf(purchase.Status));
    AnalyticsManager::SendAnalyticEvent("iap", std::move(parameters));
}

void SkerryPayments::SendIAPFailAnalyticEvent(const PurchaseInfo& purchase) {
    CountPurchase(purchase.Status);
    AnalyticsManager::SendAnalyticEvent("iap_fail",
                                        {{"error_msg", ServerResultOf(purchase.Status)},
                                         {"iap_receipt_id", purchase.TransactionId},
                                         {"iap_product_id", BillingProductExtensions::GetId(purchase.Product)}});
}
