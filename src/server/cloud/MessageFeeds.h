#pragma once

#include <string>
#include <vector>

#include "config/items/InventoryItems.h"
#include "engine/base/Json.h"
#include "server/Controls.h"
#include "server/http/HttpMessages.h"

namespace Server {

class Accounts;
class Host;

// The player-message service: the maker's feeds and each player's direct messages, from the server document
// "playerMessages.json", with every player's read marks, views and claims. A claimed reward waits here until the game
// server pays it into the player's inventory, once.
class MessageFeeds {
public:
    MessageFeeds(Host& host, Accounts& accounts);

    struct ClaimedReward {
        std::string messageId;
        std::vector<InventoryItemStacked> items;
    };

    // The rewards that the player has claimed since the last call; each is handed out only once.
    std::vector<ClaimedReward> TakeClaimedRewards(const std::string& playerId);

private:
    Response Feeds(const Request& request);
    Response Messages(const Request& request);
    Response MarkRead(const Request& request);
    Response Claim(const Request& request);
    Response Report(const Request& request);
    std::string AddDirectMessage(const Controls::Arguments& arguments);

    // The message as the player sees it: with its schedule from the player's first sight and its claims.
    Json ForPlayer(const std::string& playerId, const Json& message, std::int64_t firstSeen) const;
    bool RunOut(const Json& shown) const;
    // The direct messages of the document and those that a control gave the player.
    Json DirectMessagesOf(const std::string& playerId) const;
    // Null when no message of that id reaches the player.
    Json FindMessage(const std::string& playerId, const std::string& messageId) const;
    std::int64_t FirstSeen(const std::string& playerId);

    Host& m_host;
    Accounts& m_accounts;
    Json m_document;
};

} // namespace Server
