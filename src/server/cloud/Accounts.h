#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/base/Json.h"
#include "server/http/HttpMessages.h"

namespace Server {

class Host;

// The backend's players: their sessions, tokens, bans and linked sign-in networks. Tokens are stored only as hashes.
//
// Other services keep their rows under `players(id)` with ON DELETE CASCADE, so deleting a player removes them all.
class Accounts {
public:
    explicit Accounts(Host& host);

    // The id of the player whose access token the request bears. Refuses a missing, unknown or expired token, and a
    // "{player}" in the path that names someone else.
    std::string Authenticate(const Request& request);
    std::string AuthenticateToken(const std::string& accessToken);

    bool IsBanned(const std::string& playerId) const { return BannedUntil(playerId) != 0; }
    bool Exists(const std::string& playerId) const;

    // The player last heard from: the one that controls act on.
    const std::string& LatestPlayer() const;

    // Told of each player banned, with the player's id.
    std::function<void(const std::string& playerId)> onBanned;

private:
    struct NetworkAccount {
        std::string type;
        std::string id;
    };

    void AddRoutes();
    void AddControls();

    Response Register(const Request& request);
    // Refuses a new account past those that the network (an IPv4 address, an IPv6 /64) may make in a minute, by the
    // server's clock.
    void CountNewAccount(const std::string& network);
    Response Refresh(const Request& request);
    bool IsOfDeletedPlayer(const std::string& refreshToken) const;
    Response Login(const Request& request);
    Response StartSession(const std::string& playerId, std::string refreshToken);

    Response CheckNetwork(const Request& request);
    Response LinkNetwork(const Request& request);
    Response UnlinkNetwork(const Request& request);
    static NetworkAccount ReadNetworkAccount(const Json& network);
    std::string PlayerLinkedTo(const NetworkAccount& account) const;
    Json NetworksOf(const std::string& playerId) const;

    std::int64_t BannedUntil(const std::string& playerId) const;

    Host& m_host;
    const Json m_kitConfiguration;
    std::string m_latestPlayer;
    // By network, when each of its accounts of the last minute was made; a network without one is not kept.
    std::map<std::string, std::deque<std::int64_t>> m_newAccounts;
};

} // namespace Server
