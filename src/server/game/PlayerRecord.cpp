/*
 * Keeps the parts of a player's record that need more than a plain assignment: one-time grants,
 * bundle ids, the count of free birds and the operation ids by device. Its counters and lists are
 * stored with the record, so what they promise holds from one request to the next.
 */
#include "server/game/PlayerRecord.h"

#include <algorithm>

#include "config/items/ItemIds.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"

DESCRIBE(Server::LiveEventProgress) {
    FIELDS(score, levelIndex, rewardsPurchased);
}

DESCRIBE(Server::PlayerRecord) {
    FIELDS(tag, nick, avatar, lastOperationId, economy, userData, seasonalTiers);
    FIELDS(brew, nextBrewTime, brewCount, grantedOnce, bundleCount);
    OPTIONAL_FIELDS(sunflower, sunflowerDayIndex, inbox, inboxCount, liveEvents, races, slt, sltEventId, sltLevelJoined,
                    teamVsTeam, freeExtraBirds, lastLivesRequest, videoChestTimes, eventLevelsPlayedTo,
                    deviceOperationIds);
}

namespace Server {
namespace {

// Far more than the devices that one player plays on, and few enough to go with every request.
constexpr std::size_t MostDevices = 32;

} // namespace

bool PlayerRecord::GrantOnce(const std::string& name) {
    if (std::ranges::count(grantedOnce, name) > 0) return false;
    // The name is noted before anything is given, so a caller that gets true must go on to grant.
    grantedOnce.push_back(name);
    return true;
}

void PlayerRecord::AddUniqueBundle(BundleSourceType source, std::string sourceData,
                                   std::vector<InventoryItemStacked> items) {
    // One counter serves every source and is raised first: after four bundles the next id ends in
    // "_5", whatever its source.
    economy.inventory.AddBundle({.Id = Format("{0}_{1}", EnumName(source), ++bundleCount),
                                 .Source = source,
                                 .SourceData = std::move(sourceData),
                                 .Items = std::move(items)});
}

void PlayerRecord::OpenBundles(const std::function<void()>& open) {
    const auto birds = [this] {
        return economy.inventory.CountOf(ItemType::PreLevelBooster, ItemIds::PreLevelExtraBird);
    };
    const int before = birds();
    open();
    // With 2 birds before and 5 after, 3 are counted as free; a drop counts as nothing.
    freeExtraBirds += std::max(0, birds() - before);
}

void PlayerRecord::HearFrom(const std::string& device) {
    if (device.empty()) return;
    const int last = deviceOperationIds.GetOr(device, 0);
    // Taking the device out before trimming means that one already known pushes out no other, even
    // with the list full. Setting it again puts it last, and the first entry is the one to go.
    deviceOperationIds.Remove(device);
    while (deviceOperationIds.size() >= MostDevices) {
        deviceOperationIds.Remove(deviceOperationIds.begin()->first);
    }
    deviceOperationIds.Set(device, last);
}

// The reference may point into the map, so it must not be held across HearFrom, which removes and
// adds entries.
int& PlayerRecord::LastOperationIdOf(const std::string& device) {
    return device.empty() ? lastOperationId : deviceOperationIds[device];
}

int PlayerRecord::LastOperationIdOf(const std::string& device) const {
    return device.empty() ? lastOperationId : deviceOperationIds.GetOr(device, 0);
}

} // namespace Server
