#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "server/http/HttpMessages.h"

namespace Server {

class Accounts;
class Host;

// The simulated store and ad network, as the build's "store.json" describes them: a catalog with prices, each player's
// wallet of purchases, and the kinds of ad that placements are filled with.
class Store {
public:
    struct PaidPurchase {
        std::string transactionId;
        std::string productId;
    };

    Store(Host& host, Accounts& accounts);

    // The purchases that are paid and not yet credited. They count as credited once the request's transaction commits.
    std::vector<PaidPurchase> TakePaidPurchases(const std::string& playerId);
    // Uses up the oldest rewarded ad of the placement that the player was served and watched; false when there is none.
    bool SpendWatchedAd(const std::string& playerId, const std::string& placement);
    // Lets the oldest paid purchase of the product that has bought no seasonal offer's tier yet buy one; false when
    // there is none.
    bool SpendPurchaseOnTier(const std::string& playerId, const std::string& productId);

private:
    void AddControls();
    // Keeps the player's newest credited transactions, and the time of the newest of those forgotten.
    void ForgetOldestCredits(const std::string& playerId);
    bool IsPastHorizon(const std::string& playerId, const std::string& transactionId) const;
    Response Catalog(const Request& request);
    Response Wallet(const Request& request);
    Response Purchase(const Request& request);
    Response Placement(const Request& request);
    Response Watched(const Request& request);

    Host& m_host;
    Accounts& m_accounts;
    Json m_prices;
    Json m_adKinds;
    std::string m_nextStatus;
};

} // namespace Server
