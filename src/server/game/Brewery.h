#pragma once

#include <cstdint>
#include <string>

class Json;

namespace Server {
struct PlayerRecord;
}

// The brewer's free booster. One is ready for a player who comes back `unlockTime` seconds after using the last, and
// they take the configured boosters in turn.
namespace Server::Brewery {

// Only at a login, because the game takes a grant from the first state of a run and no other.
void GrantIfDue(PlayerRecord& player, const Json& config, std::int64_t now);
// The game may repeat a claim, or claim a grant that is gone; neither changes anything.
void Claim(PlayerRecord& player, const std::string& rewardId, const Json& config, std::int64_t now);

} // namespace Server::Brewery
