#include "server/cloud/Store.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "backend/kit/TransactionIds.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"

namespace Server {
namespace {

constexpr double MicrosPerDollar = 1e6;
// Each player's newest purchases, far more than anyone makes while one waits to be credited.
constexpr std::int64_t MostKeptPurchases = 1000;
// Which transactions were credited is kept apart: each player's newest by the time that their ids begin with, as many
// as the purchases, which a player takes years to make. One told of again once it has been forgotten is no newer than
// the newest forgotten, and has expired; so has an id without its time (an older game's) once any has been forgotten.
constexpr std::int64_t MostKeptCredits = MostKeptPurchases;
// The wallet lists them all, so a purchase's names are no longer than a store's own.
constexpr std::size_t LongestPurchaseName = 128;
// The rewarded ads that a player has watched and not yet been rewarded for, the newest kept. The game rewards each
// at once; the videos of the out-of-moves and out-of-lives popups are rewarded on the device, and simply age out.
constexpr std::int64_t MostWatchedAds = 10;
// The ads served and not yet watched, one for each placement, the newest kept: the game has a handful of placements.
constexpr std::int64_t MostServedAds = 20;

} // namespace

Store::Store(Host& host, Accounts& accounts) : m_host(host), m_accounts(accounts) {
    const Json document = host.ReadDocument("store.json");
    m_prices = document["prices"];
    m_adKinds = document["ads"];

    host.database.Run(R"(CREATE TABLE IF NOT EXISTS purchases (
        player TEXT REFERENCES players(id) ON DELETE CASCADE, transaction_id TEXT, product TEXT NOT NULL,
        status TEXT NOT NULL, credited INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player, transaction_id)))");
    // Every transaction ever credited, which outlives the purchases that give way to newer ones: a transaction told of
    // again after that is paid no second time. Those credited before this was kept are taken from the purchases.
    const bool keptCredits =
        host.database.First("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'credited_transactions'")
            .has_value();
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS credited_transactions (
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE, transaction_id TEXT NOT NULL,
        made INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player, transaction_id)) WITHOUT ROWID)");
    if (!host.database.First("SELECT 1 FROM pragma_table_info('credited_transactions') WHERE name = 'made'")) {
        host.database.Run("ALTER TABLE credited_transactions ADD COLUMN made INTEGER NOT NULL DEFAULT 0");
    }
    if (!keptCredits) {
        host.database.Run(
            "INSERT OR IGNORE INTO credited_transactions (player, transaction_id) "
            "SELECT player, transaction_id FROM purchases WHERE credited = 1 AND player IS NOT NULL");
    }
    host.database.Run(
        "CREATE INDEX IF NOT EXISTS credited_transactions_by_time ON credited_transactions (player, made)");
    // Of each player, the time of the newest credited transaction that has been forgotten.
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS credit_horizons (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE, made INTEGER NOT NULL))");
    // The purchases that have bought a tier of a seasonal offer, each one tier only.
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS tier_purchases (
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE, transaction_id TEXT NOT NULL,
        PRIMARY KEY (player, transaction_id)))");
    host.AddCloudRoute("GET", "billing/1", "catalog", std::bind_front(&Store::Catalog, this));
    host.AddCloudRoute("GET", "billing/1", "wallet", std::bind_front(&Store::Wallet, this));
    host.AddCloudRoute("POST", "billing/1", "purchases", std::bind_front(&Store::Purchase, this));
    // The one ad of a rewarded placement that a player has been served and may watch, and those watched.
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS ad_views (
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE, placement TEXT NOT NULL, ad TEXT NOT NULL,
        watched INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player, ad)))");
    host.AddCloudRoute("GET", "ads/1", "placements/{placement}", std::bind_front(&Store::Placement, this));
    host.AddCloudRoute("POST", "ads/1", "placements/{placement}/views", std::bind_front(&Store::Watched, this));
    AddControls();
}

void Store::AddControls() {
    Controls& controls = m_host.controls;
    controls.AddAction("next-purchase STATUS", [this](const auto& words) { m_nextStatus = words[0]; });
    controls.AddAction("settle-purchases", [this](const auto&) {
        m_host.database.Run("UPDATE purchases SET status = 'Succeeded' WHERE status IN ('Pending', 'Waiting')");
    });
    controls.AddAction("unlist-product ID", [this](const auto& words) { m_prices.Remove(words[0]); });
    controls.AddAction("fill-ads PREFIX rewarded|plain|none",
                       [this](const auto& words) { m_adKinds[words[0]] = words[1]; });
}

std::vector<Store::PaidPurchase> Store::TakePaidPurchases(const std::string& playerId) {
    std::vector<PaidPurchase> purchases;
    for (const Row& row : m_host.database.Run(R"(UPDATE purchases SET credited = 1
            WHERE player = ? AND status = 'Succeeded' AND credited = 0 RETURNING transaction_id, product)",
                                              {playerId})) {
        purchases.push_back({row.Text(0), row.Text(1)});
        m_host.database.Run(
            "INSERT OR IGNORE INTO credited_transactions (player, transaction_id, made) VALUES (?, ?, ?)",
            {playerId, row.Text(0), Skerry::TransactionIds::TimeOf(row.Text(0))});
    }
    if (!purchases.empty()) ForgetOldestCredits(playerId);
    return purchases;
}

void Store::ForgetOldestCredits(const std::string& playerId) {
    std::optional<std::int64_t> newestForgotten;
    for (const Row& row : m_host.database.Run(
             "DELETE FROM credited_transactions WHERE player = ?1 AND transaction_id IN (SELECT transaction_id FROM "
             "credited_transactions WHERE player = ?1 ORDER BY made DESC, transaction_id DESC LIMIT -1 OFFSET ?2) "
             "RETURNING made",
             {playerId, MostKeptCredits})) {
        newestForgotten = std::max(newestForgotten.value_or(row.Int(0)), row.Int(0));
    }
    if (newestForgotten) {
        m_host.database.Run(
            "INSERT INTO credit_horizons (player, made) VALUES (?, ?) "
            "ON CONFLICT (player) DO UPDATE SET made = max(made, excluded.made)",
            {playerId, *newestForgotten});
    }
}

// Whether the transaction may be one that was credited and has since been forgotten.
bool Store::IsPastHorizon(const std::string& playerId, const std::string& transactionId) const {
    return m_host.database
        .First("SELECT 1 FROM credit_horizons WHERE player = ? AND made >= ?",
               {playerId, Skerry::TransactionIds::TimeOf(transactionId)})
        .has_value();
}

Response Store::Catalog(const Request& request) {
    m_accounts.Authenticate(request);
    Json products = Json::Array();
    for (const auto& [id, dollars] : m_prices.Members()) {
        products.Add(Json::Object({{"id", id},
                                   {"currency", "USD"},
                                   {"country", "US"},
                                   {"micros", std::llround(dollars.AsDouble() * MicrosPerDollar)},
                                   {"price", Format("${0:F2}", dollars.AsDouble())}}));
    }
    return Response::Of(Json::Object({{"products", std::move(products)}, {"campaigns", Json::Array()}}));
}

Response Store::Wallet(const Request& request) {
    Json purchases = Json::Array();
    for (const Row& row : m_host.database.Run(
             "SELECT transaction_id, product, status, credited FROM purchases WHERE player = ? ORDER BY rowid",
             {m_accounts.Authenticate(request)})) {
        purchases.Add(Json::Object({{"transactionId", row.Text(0)},
                                    {"productId", row.Text(1)},
                                    {"status", row.Text(2)},
                                    {"credited", row.Int(3) != 0}}));
    }
    return Response::Of(Json::Object({{"purchases", std::move(purchases)}}));
}

Response Store::Purchase(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const Json body = request.BodyObject();
    const std::string& transactionId = body.At("transactionId").AsString();
    const std::string& productId = body.At("productId").AsString();
    for (const std::string* name : {&transactionId, &productId}) {
        if (name->empty() || name->size() > LongestPurchaseName) throw Refusal(Status::BadRequest, "InvalidParameters");
    }

    std::string status;
    if (const auto known = m_host.database.First("SELECT status FROM purchases WHERE player = ? AND transaction_id = ?",
                                                 {playerId, transactionId})) {
        status = known->Text(0);
    } else if (m_host.database.First("SELECT 1 FROM credited_transactions WHERE player = ? AND transaction_id = ?",
                                     {playerId, transactionId})) {
        // Paid long ago, and forgotten among the purchases since.
        status = "Succeeded";
    } else if (IsPastHorizon(playerId, transactionId)) {
        status = "Expired";
    } else {
        status = m_nextStatus.empty() ? "Succeeded" : std::exchange(m_nextStatus, {});
        if (!m_prices.Has(productId)) status = "Unavailable";
        m_host.database.Run("INSERT INTO purchases (player, transaction_id, product, status) VALUES (?, ?, ?, ?)",
                            {playerId, transactionId, productId, status});
        m_host.database.Run(
            "DELETE FROM purchases WHERE player = ?1 AND rowid NOT IN "
            "(SELECT rowid FROM purchases WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)",
            {playerId, MostKeptPurchases});
    }
    return Response::Of(Json::Object({{"status", status}}));
}

// A rewarded placement is served one ad at a time, under an id of its own, which replaces one not yet watched.
Response Store::Placement(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const std::string& placement = request.Value("placement");
    Json kind = "none";
    for (const auto& [prefix, prefixKind] : m_adKinds.Members()) {
        if (placement.starts_with(prefix)) kind = prefixKind;
    }
    Json answer = Json::Object({{"kind", kind}});
    if (kind == "rewarded") {
        const std::string ad = Crypto::ToHex(m_host.RandomBytes(12));
        m_host.database.Run("DELETE FROM ad_views WHERE player = ? AND placement = ? AND watched = 0",
                            {playerId, placement});
        m_host.database.Run("INSERT INTO ad_views (player, placement, ad) VALUES (?, ?, ?)", {playerId, placement, ad});
        m_host.database.Run(
            "DELETE FROM ad_views WHERE player = ?1 AND watched = 0 AND rowid NOT IN "
            "(SELECT rowid FROM ad_views WHERE player = ?1 AND watched = 0 ORDER BY rowid DESC LIMIT ?2)",
            {playerId, MostServedAds});
        answer.Set("ad", ad);
    }
    return Response::Of(answer);
}

// The device has played the ad through.
Response Store::Watched(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const std::string ad = request.BodyObject().At("ad").AsString();
    if (!m_host.database.First("UPDATE ad_views SET watched = ?1 WHERE player = ?2 AND placement = ?3 AND ad = ?4 "
                               "AND watched = 0 RETURNING ad",
                               {m_host.Now(), playerId, request.Value("placement"), ad})) {
        throw Refusal(Status::NotFound, "NoSuchAd");
    }
    m_host.database.Run(
        "DELETE FROM ad_views WHERE player = ?1 AND watched > 0 AND rowid NOT IN "
        "(SELECT rowid FROM ad_views WHERE player = ?1 AND watched > 0 ORDER BY watched DESC, rowid DESC "
        "LIMIT ?2)",
        {playerId, MostWatchedAds});
    return Response::Done();
}

bool Store::SpendWatchedAd(const std::string& playerId, const std::string& placement) {
    const auto oldest = m_host.database.First(
        "SELECT rowid FROM ad_views WHERE player = ? AND placement = ? AND watched > 0 ORDER BY watched, rowid LIMIT 1",
        {playerId, placement});
    if (!oldest) return false;
    m_host.database.Run("DELETE FROM ad_views WHERE rowid = ?", {oldest->Int(0)});
    return true;
}

bool Store::SpendPurchaseOnTier(const std::string& playerId, const std::string& productId) {
    const auto unspent = m_host.database.First(
        "SELECT transaction_id FROM purchases WHERE player = ?1 AND product = ?2 AND status = 'Succeeded' AND "
        "transaction_id NOT IN (SELECT transaction_id FROM tier_purchases WHERE player = ?1) ORDER BY rowid LIMIT 1",
        {playerId, productId});
    if (!unspent) return false;
    m_host.database.Run("INSERT INTO tier_purchases (player, transaction_id) VALUES (?, ?)",
                        {playerId, unspent->Text(0)});
    // Those of purchases that the store no longer keeps are of no more use.
    m_host.database.Run(
        "DELETE FROM tier_purchases WHERE player = ?1 AND transaction_id NOT IN "
        "(SELECT transaction_id FROM purchases WHERE player = ?1)",
        {playerId});
    return true;
}

} // namespace Server
