/*
 * Loads the catalog and the player's purchases from the backend, sells through the device's store
 * and has the backend validate what the store took. A purchase goes from AskStore through Validate
 * to the caller, and WatchUnsettled repeats the validation of one that is not settled yet.
 * Purchases awaiting validation are also kept in the key-value store, from which the constructor
 * restores them and Initialize resumes them. The flag m_operationInProgress keeps initialization,
 * catalog loads and purchases apart, while repeated validations run outside it.
 */
#include "backend/kit/Billing.h"

#include <array>

#include "backend/kit/Analytics.h"
#include "backend/kit/BillingProductExtensions.h"
#include "backend/kit/Session.h"
#include "backend/kit/TransactionIds.h"
#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "engine/scene/Time.h"

namespace Skerry {
namespace {

using PurchaseStatus = Billing::PurchaseInfo::PurchaseStatus;

constexpr const char* ServiceName = "billing/1";
constexpr double SettlePollSeconds = 5;
constexpr double MicrosPerUnit = 1e6;
constexpr int BadRequest = 400;
// Where the purchases to validate are kept.
constexpr const char* UnsettledKey = "BillingUnsettledPurchases";

// In the order of their enumerations.
constexpr std::array<std::string_view, 9> StatusNames = {"Succeeded", "Failed",  "Canceled", "Pending",    "Restored",
                                                         "Waiting",   "Expired", "Refunded", "Unavailable"};
// ToString indexes this with the code's own value, so a new error code needs its name at the same
// position. A value past the end makes at() throw.
constexpr std::array ErrorNames = {
    "ErrorNetwork",         "ErrorOther",           "ErrorNotInitialized",    "ErrorOperationCanceled",
    "ErrorMigrationFailed", "ErrorOperationFailed", "ErrorInsufficientItems", "ErrorOperationInProgress"};

// Pending can only come from the backend's answer, while Waiting is also given here to a purchase
// whose answer was lost. Both mean that it must be validated again.
bool IsUnsettled(PurchaseStatus status) {
    return status == PurchaseStatus::Pending || status == PurchaseStatus::Waiting;
}

// The position of a name is its enumerator's value, so "Pending", at index 3, becomes the fourth
// status. An unknown or missing name reads as Failed, which does not count as unsettled.
PurchaseStatus ReadStatus(const Json& name) {
    const auto found = std::ranges::find(StatusNames, name.StringOr(""));
    return found == StatusNames.end() ? PurchaseStatus::Failed
                                      : static_cast<PurchaseStatus>(found - StatusNames.begin());
}

PurchaseStatus StatusOf(const Reply& reply) {
    // The backend may have taken a purchase whose answer was lost, so that one is asked about again.
    return reply.IsNetworkFailure() ? PurchaseStatus::Waiting : ReadStatus(reply.body["status"]);
}

// The store has taken the money for a kept purchase: only the backend's word on it, or its refusal of the request
// itself, lets it go. An error of the backend's own, or a session that is gone, leaves it to be sent again.
bool IsVerdict(const Reply& reply) {
    // A status of 400 whose body is not a JSON object is not taken for the backend's refusal, so
    // the purchase stays kept.
    return reply.Succeeded() || (reply.status == BadRequest && reply.body.IsObject());
}

Billing::ErrorCode ErrorOf(const Reply& reply) {
    return reply.IsNetworkFailure() ? Billing::ErrorCode::ErrorNetwork : Billing::ErrorCode::ErrorOther;
}

// The simulated store knows a product by the backend's own id.
Billing::Product ReadProduct(const Json& json) {
    // The fields read with At are required, and those read with an Or method have a fallback. A
    // JsonError from a single product reaches LoadCatalog and fails the whole load.
    const std::string& id = json.At("id").AsString();
    const Billing::Price price{json.At("currency").AsString(), static_cast<std::uint64_t>(json.At("micros").AsInt64())};
    Billing::Product product{
        .VirtualProductName = id,
        .VirtualProductId = id,
        .ProductType = static_cast<Billing::ProductType>(json["type"].IntOr(0)),
        .StoreProductName = id,
        .StoreProductId = id,
        .Price = {price, json["country"].StringOr(""), json.At("price").AsString()},
        .UsdDefaultPrice = price,
        .LocalizedTitle = json["title"].StringOr(id),
    };
    for (const auto& [item, count] : json["items"].Members()) {
        product.Items[item] = static_cast<unsigned>(count.AsInt());
    }
    for (const auto& [key, value] : json["properties"].Members()) {
        product.Properties[key] = value.AsString();
    }
    for (const Json& rule : json["rules"].Items()) {
        product.ManageRules.push_back(rule.AsString());
    }
    product.SubscriptionPeriod = json["subscriptionPeriod"].StringOr("");
    return product;
}

std::vector<Billing::Product> ReadProducts(const Json& list) {
    std::vector<Billing::Product> products;
    std::ranges::transform(list.Items(), std::back_inserter(products), ReadProduct);
    return products;
}

std::vector<Billing::Campaign> ReadCampaigns(const Json& list) {
    std::vector<Billing::Campaign> campaigns;
    for (const Json& json : list.Items()) {
        // A campaign's own fields have fallbacks, but its products are read as strictly as those
        // of the catalog.
        campaigns.push_back({json["name"].StringOr(""), json["id"].StringOr(""), ReadProducts(json["products"]),
                             json["start"].Int64Or(0), json["end"].Int64Or(0)});
    }
    return campaigns;
}

} // namespace

std::string Billing::Price::ToString() const {
    // Prices are in millionths of the currency's unit: 1990000 micros in USD give "1.99 USD".
    return Format("{0:F2} {1}", static_cast<double>(PriceAmountMicros) / MicrosPerUnit, CurrencyCode);
}

Billing::Billing(Session& session, Provider provider) : Service("Billing", &session) {
    if (provider != Provider::Default && provider != Provider::Simulator) {
        throw std::invalid_argument("Requested billing provider is not available!");
    }
    // Kept purchases come back as Waiting and with nothing but their ids, because the catalog that
    // describes their products is not loaded yet. Text that is not a JSON array restores none.
    const std::optional<Json> kept = Json::TryParse(KeyValueStore::GetString(UnsettledKey, "[]"));
    for (const Json& entry : kept && kept->IsArray() ? kept->Items() : Json::ItemList()) {
        m_toValidate.push_back({PurchaseStatus::Waiting,
                                entry["transactionId"].StringOr(""),
                                {.VirtualProductId = entry["productId"].StringOr("")}});
    }
}

void Billing::Initialize(SuccessCallback onSuccess, ErrorCallback onError,
                         PurchaseSuccessCallback onPendingPurchaseSuccess) {
    // The third callback is stored and later called by WatchUnsettled without a check, so an empty
    // one has to be refused here.
    if (!onSuccess || !onError || !onPendingPurchaseSuccess) {
        throw std::invalid_argument("Initializing billing needs all three callbacks");
    }
    // The running operation keeps the callbacks that it was given.
    if (m_operationInProgress)
        return onError(ErrorCode::ErrorOperationInProgress, "Another billing operation is running");
    m_onPendingPurchaseSuccess = std::move(onPendingPurchaseSuccess);
    const auto succeed = [=, this] {
        Log::Info("Successfully fetched wallet, init complete");
        m_initialized = true;
        for (const PurchaseInfo& purchase : m_walletService.Unsettled)
            WatchUnsettled(purchase);
        // These have succeeded but are not credited yet. Validating them again brings back their
        // status, and a Succeeded one reaches the game through m_onPendingPurchaseSuccess.
        for (const PurchaseInfo& purchase : m_walletService.Consumables)
            WatchUnsettled(purchase);
        // Those that the backend has never heard of are sent again; the wallet already speaks for the rest.
        for (const PurchaseInfo& kept : std::vector(m_toValidate)) {
            const auto known = [&](const std::vector<PurchaseInfo>& list) {
                return std::ranges::any_of(list,
                                           [&](const auto& each) { return each.TransactionId == kept.TransactionId; });
            };
            if (known(m_walletService.Unsettled) || known(m_walletService.Consumables) ||
                known(m_walletService.UsedConsumables)) {
                // This erases from m_toValidate, which is why the loop goes over a copy of it.
                Validated(kept.TransactionId);
            } else {
                // The catalog is loaded by now, so the kept id can be turned back into a full
                // product.
                WatchUnsettled(
                    {PurchaseStatus::Waiting, kept.TransactionId, FindProduct(kept.Product.VirtualProductId)});
            }
        }
        onSuccess();
    };
    const auto fail = [=](ErrorCode code, const std::string& message) {
        Log::Info("Initialization failed: {0}, {1}", code, message);
        onError(code, message);
    };
    // The catalog has to come first, because LoadWallet looks up the product of each purchase in
    // it. A failure of either load ends in the same callback.
    LoadCatalog({this, [=, this] { LoadWallet({this, succeed}, {this, fail}); }}, {this, fail});
}

void Billing::RefreshCatalog(SuccessCallback onSuccess, ErrorCallback onError) {
    if (!m_initialized) return onError(ErrorCode::ErrorNotInitialized, "Billing is not initialized");
    LoadCatalog(onSuccess, onError);
}

void Billing::Purchase(const Product& product, PurchaseSuccessCallback onSuccess, PurchaseErrorCallback onError) {
    if (!m_initialized || !m_session) return onError(ErrorCode::ErrorNotInitialized, {.Product = product});
    // Only the callback below clears the flag again, so every way out of AskStore must reach it;
    // otherwise all later operations would be refused.
    if (std::exchange(m_operationInProgress, true))
        return onError(ErrorCode::ErrorOperationInProgress, {.Product = product});

    AskStore(product, [=, this](const PurchaseInfo& purchase) {
        // Cleared before the caller's callback runs, so that the callback may start another
        // operation.
        m_operationInProgress = false;
        if (purchase.Status == PurchaseStatus::Succeeded) return onSuccess(purchase);
        // The caller is told of a failure now, with the unsettled status in the purchase. If it
        // succeeds later, that is reported through m_onPendingPurchaseSuccess and not through
        // onSuccess.
        if (IsUnsettled(purchase.Status)) WatchUnsettled(purchase);
        const bool canceled = purchase.Status == PurchaseStatus::Canceled;
        onError(canceled ? ErrorCode::ErrorOperationCanceled : ErrorCode::ErrorOperationFailed, purchase);
    });
}

void Billing::LoadCatalog(SuccessCallback onSuccess, ErrorCallback onError) {
    if (std::exchange(m_operationInProgress, true)) {
        return onError(ErrorCode::ErrorOperationInProgress, "Another billing operation is running");
    }
    Send({"GET", ServiceName, "catalog"}, [=, this](const Reply& reply) {
        m_operationInProgress = false;
        try {
            // Both lists are read in full before the assignment, so a document that fails part-way
            // leaves the previous catalog in place. A failed reply that lacks the lists ends in
            // the catch as well.
            m_catalogService = {ReadProducts(reply.body.At("products")), ReadCampaigns(reply.body.At("campaigns"))};
        } catch (const JsonError&) {
            return onError(ErrorOf(reply), "Failed to load catalog");
        }
        onSuccess();
    });
}

void Billing::LoadWallet(SuccessCallback onSuccess, ErrorCallback onError) {
    // Set without a test, because Initialize calls this from the end of LoadCatalog, which has
    // just cleared the flag.
    m_operationInProgress = true;
    Send({"GET", ServiceName, "wallet"}, [=, this](const Reply& reply) {
        m_operationInProgress = false;
        if (!reply.Succeeded()) return onError(ErrorOf(reply), "Failed to fetch wallet");
        // Emptied only once the reply has succeeded, so a failed fetch keeps the previous wallet.
        m_walletService = {};
        for (const Json& entry : reply.body["purchases"].Items()) {
            PurchaseInfo purchase{ReadStatus(entry["status"]), entry["transactionId"].StringOr(""),
                                  FindProduct(entry["productId"].StringOr(""))};
            purchase.PurchaseId = entry["purchaseId"].StringOr(purchase.TransactionId);
            purchase.StorePurchaseId = purchase.TransactionId;
            if (IsUnsettled(purchase.Status)) m_walletService.Unsettled.push_back(purchase);
            // Pending and Waiting purchases were filed as unsettled above. Of the rest only
            // Succeeded ones are kept, as used if they are credited and as consumables if not; a
            // refunded or expired one appears in no list.
            if (purchase.Status != PurchaseStatus::Succeeded) continue;
            (entry["credited"].BoolOr(false) ? m_walletService.UsedConsumables : m_walletService.Consumables)
                .push_back(purchase);
        }
        onSuccess();
    });
}

// One that has left the catalog since it was bought has nothing but its id.
Billing::Product Billing::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(m_catalogService.Products, id, &Product::VirtualProductId);
    return found == m_catalogService.Products.end() ? Product{.VirtualProductName = id, .VirtualProductId = id}
                                                    : *found;
}

// Needs a live session for the dialog's words, which Purchase checks before it calls. The player
// confirms in the dialog, the device's store answers, and only a purchase that the store took goes
// on to the backend.
void Billing::AskStore(const Product& product, PurchaseDone onDone) {
    // These endings have no transaction id, as nothing was bought. They are posted, so that onDone
    // does not run inside the device's callback.
    const auto endAs = [=, this](PurchaseStatus status) { PostEvent([=] { onDone({status, "", product}); }); };
    const auto onStoreAnswer = [=, this](const DeviceAnswer& answer) {
        if (answer.outcome == DeviceOutcome::Cancelled) return endAs(PurchaseStatus::Canceled);
        if (answer.outcome == DeviceOutcome::Failed) return endAs(PurchaseStatus::Failed);
        // The id is made once, from the time and 12 bytes written as 24 hex digits. Every later
        // send repeats it, which lets the backend recognize the same purchase.
        const PurchaseInfo taken{
            .TransactionId = TransactionIds::Make(Time::UtcMilliseconds(), Crypto::ToHex(Crypto::IdBytes(12))),
            .Product = product};
        // Kept before the request goes out, so that if the game ends before the reply, the next
        // run still has the transaction to send.
        KeepToValidate(taken);
        Validate(taken, onDone);
    };
    DeviceDialog sheet{
        .title = m_session->DialogText("storeTitle"),
        // The store writes the price as the language of its own words does.
        .message = Strings::Replace(m_session->DialogText("storeBody"), "{price}",
                                    BillingProductExtensions::PriceIn(product.Price, m_session->DialogLocale())),
        .buttons = {m_session->DialogText("storeBuy"), m_session->DialogText("cancel")},
    };
    Device::Current().ShowDialog(std::move(sheet), this, [=, this](int button) {
        // Button 0 is the one that buys, by the order of the list above.
        if (button != 0) return endAs(PurchaseStatus::Canceled);
        Device::Current().Purchase(product.StoreProductId, this, onStoreAnswer);
    });
}

// The backend records a transaction once, however often it is sent, and answers with its present status.
void Billing::Validate(const PurchaseInfo& purchase, PurchaseDone onDone) {
    Json body =
        Json::Object({{"transactionId", purchase.TransactionId}, {"productId", purchase.Product.VirtualProductId}});
    Send({"POST", ServiceName, "purchases", std::move(body)}, [=, this](const Reply& reply) {
        const PurchaseStatus status = StatusOf(reply);
        // Both tests are needed. A Pending answer is a verdict but has to be asked about again,
        // and a server error without a status reads as Failed but is no verdict. Either way the
        // purchase stays kept.
        if (IsVerdict(reply) && !IsUnsettled(status)) Validated(purchase.TransactionId);
        onDone({status, purchase.TransactionId, purchase.Product});
    });
}

// Waits five seconds, validates, and starts another round only after a reply that leaves the
// purchase unsettled. A final status other than Succeeded ends the rounds without telling the
// game.
void Billing::WatchUnsettled(const PurchaseInfo& purchase) {
    const auto onStatus = [this](const PurchaseInfo& latest) {
        if (IsUnsettled(latest.Status)) WatchUnsettled(latest);
        if (latest.Status == PurchaseStatus::Succeeded) m_onPendingPurchaseSuccess(latest);
    };
    PostEvent([=, this] { Validate(purchase, onStatus); }, SettlePollSeconds);
}

void Billing::KeepToValidate(const PurchaseInfo& purchase) {
    m_toValidate.push_back(purchase);
    SaveToValidate();
}

void Billing::Validated(const std::string& transactionId) {
    // Nothing is written when no entry matched, as for a purchase that came from the wallet and
    // was never kept here.
    if (std::erase_if(m_toValidate, [&](const PurchaseInfo& kept) { return kept.TransactionId == transactionId; }))
        SaveToValidate();
}

void Billing::SaveToValidate() const {
    if (m_toValidate.empty()) {
        // A missing key reads as "[]" in the constructor, so an empty list needs no entry.
        KeyValueStore::DeleteKey(UnsettledKey);
    } else {
        Json kept = Json::Array({});
        for (const PurchaseInfo& purchase : m_toValidate) {
            // The two ids are enough: the constructor supplies the Waiting status, and Initialize
            // finds the product again.
            kept.Add(Json::Object(
                {{"transactionId", purchase.TransactionId}, {"productId", purchase.Product.VirtualProductId}}));
        }
        KeyValueStore::SetString(UnsettledKey, kept.Dump());
    }
    KeyValueStore::Save();
}

const char* ToString(Billing::ErrorCode code) {
    return ErrorNames.at(static_cast<std::size_t>(code));
}

void BillingImpressionEventsExtension::LogRecommendationImpression(Analytics& analytics,
                                                                   const Billing::Product& product) {
    // A product without rules logs no event. With the rules a and b, the event carries "a,b".
    if (product.ManageRules.empty()) return;
    analytics.Log("recommendation_impression",
                  {{"product", product.VirtualProductId}, {"rules", Strings::Join(product.ManageRules, ",")}});
}

} // namespace Skerry
