/*
 * Gives a player the reward of the current day when Advance runs, once for each day number. Day
 * numbers count from the epoch, and sunflowerDayIndex keeps the last one rewarded, by which a
 * repeat, a next day and a gap are told apart. The new bonus period replaces the one in
 * player.sunflower.
 */
#include "server/game/SunflowerDays.h"

#include <optional>
#include <string>
#include <vector>

#include "config/items/ItemIds.h"
#include "engine/base/Json.h"
#include "server/Host.h"
#include "server/game/PlayerRecord.h"

namespace Server::SunflowerDays {
namespace {

constexpr std::int64_t MillisecondsPerMinute = 60 * MillisecondsPerSecond;
constexpr std::int64_t MillisecondsPerHour = 60 * MillisecondsPerMinute;
constexpr std::int64_t MillisecondsPerDay = 24 * MillisecondsPerHour;

std::vector<InventoryItemStacked> ItemsOf(const Json& reward) {
    std::vector<InventoryItemStacked> items;
    const Json& list = reward["items"];
    for (std::size_t index = 0; index < list.Size(); ++index) {
        const std::string id = list[index]["id"].StringOr("");
        // An entry whose id has no known item type is left out, and a day left with no items gets
        // no bundle.
        if (const std::optional<ItemType> type = InventoryUtils::TypeOfItemId(id)) {
            items.emplace_back(*type, list[index]["amount"].IntOr(0), id);
        }
    }
    return items;
}

} // namespace

void Advance(PlayerRecord& player, const Json& config, std::int64_t now) {
    const Json& days = config["dailyRewards"];
    if (!config["enabled"].BoolOr(false) || days.Size() == 0) return;
    if (player.economy.inventory.SagaLevel() < config["requiredSagaLevel"].IntOr(0)) return;

    // With an unlock hour of 6, 05:59 UTC still has the number of the day before, and 06:00 has
    // the next.
    const std::int64_t today = (now - config["unlockHourOfDay"].IntOr(0) * MillisecondsPerHour) / MillisecondsPerDay;
    if (player.sunflower && today == player.sunflowerDayIndex) return;

    // Of 7 days, day 3 is followed by day 4 and day 7 by day 1; a skipped day number also gives
    // day 1.
    const bool goesOn = player.sunflower && today == player.sunflowerDayIndex + 1 &&
                        player.sunflower->Day < static_cast<int>(days.Size());
    const int day = goesOn ? player.sunflower->Day + 1 : 1;
    const Json& reward = days[static_cast<std::size_t>(day - 1)];
    player.sunflower =
        SunflowerResponse{.Day = day,
                          .StartTimeTimestamp = now,
                          .EndTimeTimestamp = now + reward["durationMinutes"].Int64Or(0) * MillisecondsPerMinute,
                          .BonusXpPerLevel = reward["bonusXpPerLevel"].IntOr(0)};
    player.sunflowerDayIndex = today;
    if (std::vector<InventoryItemStacked> items = ItemsOf(reward); !items.empty()) {
        player.AddUniqueBundle(BundleSourceType::Sunflower, {}, std::move(items));
    }
}

} // namespace Server::SunflowerDays
