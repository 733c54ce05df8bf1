/*
 * Keeps at most one pending booster in a player's record: GrantIfDue fills `brew`, and Claim
 * empties it and sets the earliest time for the next.
 */
#include "server/game/Brewery.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "server/Host.h"
#include "server/game/PlayerRecord.h"

namespace Server::Brewery {

void GrantIfDue(PlayerRecord& player, const Json& config, std::int64_t now) {
    const Json& boosters = config["powerUps"];
    if (player.brew || now < player.nextBrewTime || !config["enabled"].BoolOr(false) || boosters.Size() == 0) return;
    if (player.economy.inventory.SagaLevel() < config["requiredSagaLevel"].IntOr(0)) return;

    // Picked before the count goes up: with three boosters and a brewCount of 4, this takes index
    // 1 and the grant becomes brew_5.
    const Json& booster = boosters[player.brewCount % boosters.Size()];
    player.brew = {Format("brew_{0}", ++player.brewCount),
                   BrewerPowerup{EnumName(ItemType::PowerUp), booster["id"].AsString(), booster["amount"].IntOr(1)}};
}

void Claim(PlayerRecord& player, const std::string& rewardId, const Json& config, std::int64_t now) {
    if (!player.brew || player.brew->Id != rewardId) return;
    player.brew.reset();
    player.nextBrewTime = now + config["unlockTime"].Int64Or(0) * MillisecondsPerSecond;
}

} // namespace Server::Brewery
